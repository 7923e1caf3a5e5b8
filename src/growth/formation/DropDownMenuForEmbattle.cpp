/*
 * Runs a drop-down that names the current substitute and lists roles to choose from. The owner
 * sets the roles with setdata, and the drop button toggles the list through action. Touching a row
 * closes the list and reports the role to the layer delegate. The head's name is not changed by
 * that touch; it takes a call to setTibuString or upText.
 */
#include "growth/formation/DropDownMenuForEmbattle.h"

#include "growth/formation/FormationRules.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Size kSeparator{284, 2};
constexpr Vec2 kSeparatorAt{167, 1};
constexpr Vec2 kTitleAt{167, 38};
constexpr float kDropButtonSide = 62;
}  // namespace

// --- a row ----------------------------------------------------------------------------------

bool DropDownMenuForEmbattleCell::init() {
    if (!CCTableCellBasic::init()) return false;
    if (auto* line = engine::NineSliceSprite::create("line_list_menu.png", engine::Rect(1, 0, 1, 1))) {
        line->setPreferredSize(kSeparator);
        line->setPosition(kSeparatorAt);
        addChild(line);
    }
    title_ = getText("", look::kWhiteTitle, 36);
    title_->setHorizontalAlignment(engine::TextAlign::Center);
    title_->setPosition(kTitleAt);
    addChild(title_);
    return true;
}

// --- the chooser -------------------------------------------------------------------------------

void DropDownMenuForEmbattle::initView(int width, int height) {
    width_ = width;
    height_ = height;
    setAnchorPoint(Vec2(0, 1));
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));

    if (auto* box = engine::NineSliceSprite::create("bg_inputbox.png", engine::Rect(7, 0, 1, 0))) {
        box->setAnchorPoint(Vec2(0, 0.5f));
        box->setPreferredSize(engine::Size(static_cast<float>(width), kHeadHeight));
        addChild(box);
    }
    name_ = getText("", look::kWhiteTitle, 36);
    name_->setHorizontalAlignment(engine::TextAlign::Center);
    // Centres the name in the space left of the drop button. The division is in whole numbers: a
    // width of 334 gives 303 / 2 = 151.
    name_->setPosition(static_cast<float>((width - 31) / 2), 0);
    addChild(name_, 1);
    dropButton_ = createButn("", "btn_drop_list.png", kDropButtonTag, Vec2(static_cast<float>(width - 31), 0), this,
                             &DropDownMenuForEmbattle::action, engine::Size(kDropButtonSide, kDropButtonSide), 36);
    addChild(dropButton_, 1);

    list_ = engine::NineSliceSprite::create("bg_list.png", engine::Rect(13, 13, 1, 1));
    // An empty panel replaces a missing picture, because list_ is used without a test from here on
    // and has to hold the table.
    if (!list_) list_ = engine::NineSliceSprite::create();
    list_->setAnchorPoint(Vec2(0, 1));
    list_->setPreferredSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    // The head is centred on y 0 and is 62 high, so its lower edge is at -31, where the list
    // begins.
    list_->setPosition(0, -31);
    addChild(list_, 2);
    // Ten less than the panel's height and raised by 5 below, which leaves a margin of 5 above and
    // below the rows.
    table_ = engine::TableView::create(this, engine::Size(static_cast<float>(width), static_cast<float>(height - 10)));
    if (table_) {
        table_->setTableDelegate(this);
        table_->setFillOrder(engine::FillOrder::TopDown);
        table_->setPosition(0, 5);
        list_->addChild(table_);
    }
    list_->setVisible(false);
}

engine::Size DropDownMenuForEmbattle::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return engine::Size(static_cast<float>(width_), kRowHeight);
}

std::size_t DropDownMenuForEmbattle::numberOfCellsInTableView(engine::TableView*) { return data_ ? data_->size() : 0; }

engine::TableViewCell* DropDownMenuForEmbattle::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<DropDownMenuForEmbattleCell*>(table->dequeueCell());
    if (!cell) cell = DropDownMenuForEmbattleCell::create();
    if (!cell) return nullptr;
    auto* role = data_ ? dynamic_cast<engine::Dictionary*>(data_->at(index)) : nullptr;
    // The cell holds the role itself, so a touch can report it without going back to the index. A
    // missing role also clears what a recycled cell held.
    cell->setData(role);
    cell->getCellTitel()->setString(role ? formation::shownName(role->text("role_name")) : "");
    return cell;
}

void DropDownMenuForEmbattle::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<DropDownMenuForEmbattleCell*>(touched);
    // Ignores touches while the list is closed, and rows that carry no role.
    if (!open_ || !cell || !cell->getData()) return;
    // Keeps the role alive through the report: the delegate may replace the data or refill the
    // cells, which would drop their references.
    engine::Ref<engine::Dictionary> role(cell->getData());
    hideList();
    if (LayerActionDelegate* delegate = getLayerDelegate())
        delegate->layerActionDelegate(0, formation::kSubstitute, role.get());
}

void DropDownMenuForEmbattle::setTibuString(engine::Dictionary* role) {
    if (!role) return;
    upText(formation::shownName(role->text("role_name")));
}

void DropDownMenuForEmbattle::upText(const std::string& text) {
    if (name_) name_->setString(text);
}

void DropDownMenuForEmbattle::showList() {
    open_ = true;
    // setdata does not refresh the table, so roles set since the last opening appear through this
    // reload.
    if (table_) table_->reloadData();
    if (list_) list_->setVisible(true);
}

void DropDownMenuForEmbattle::hideList() {
    open_ = false;
    if (list_) list_->setVisible(false);
}

void DropDownMenuForEmbattle::action(engine::Object*) {
    if (open_) hideList();
    else showList();
}
