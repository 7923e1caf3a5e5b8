/*
 * Shows a panel of round choices over the page and reports the outcome to a delegate.
 * Initialisation builds one menu item per choice inside a scroll view and keeps the items in a
 * shared array, so that a selection can clear every highlight before setting its own. A chosen row
 * reports code 0 with its rounds; a touch that ends outside the panel removes the picker and
 * reports code 1 with -1. A separate table cell draws the same row text for a table form.
 */
#include "growth/missions/RoundsNumberList.h"

#include "engine/controls/ScrollView.h"
#include "engine/controls/Touch.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "growth/missions/MissionRules.h"
#include "widget/button/QAVMenu.h"
#include "widget/util/TouchPriorities.h"

using engine::Vec2;

namespace {

constexpr engine::Color3 kTitle(247, 200, 107);
constexpr engine::Color3 kBlack(0, 0, 0);
// Alpha 0 lets the white sheet behind the rows show through; the chosen colour is half transparent
// and tints it.
constexpr engine::Color4 kPlain(255, 255, 255, 0);
constexpr engine::Color4 kChosen(219, 171, 86, 122);
constexpr engine::Size kRow(656, 102);
constexpr engine::Size kView(674, 428);

std::string roundsText(int rounds) { return std::to_string(rounds) + "轮"; }

}  // namespace

// Item tags count from 0 and rounds from 1, so tag 9 is 10 rounds.
int getRoundsNumber(int itemTag) { return itemTag + 1; }

// Colour and opacity are reset separately because Color3 carries no alpha. Entries that are not
// menu items with a colour layer are passed over.
void allNormal(engine::Array* items) {
    if (!items) return;
    for (engine::Object* o : *items) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(o);
        auto* look = item ? dynamic_cast<engine::ColorLayer*>(item->normalImage()) : nullptr;
        if (look) {
            look->setColor(engine::Color3(kPlain.r, kPlain.g, kPlain.b));
            look->setOpacity(kPlain.a);
        }
    }
}

bool RoundsNumberList::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Level with the list inside it, which registers later and so is asked first; before the
    // page's buttons, which it covers.
    setTouchPriority(touch_priority::kScrollMenu);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The array must exist before creatMenu runs below, which adds each item to it.
    setItemList(engine::Array::create());

    auto* panel = engine::NineSliceSprite::create("bg_picker.png");
    if (!panel) return false;
    panel->setPreferredSize(engine::Size(visible.width, kPanelHeight));
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(0, 0);
    addChild(panel, 0, kPanelTag);

    auto* title = engine::Label::create("请选择轮数", "Arial", 50);
    title->setColor(kTitle);
    title->setPosition(visible.width / 2, 502);
    panel->addChild(title);

    // The rows stand on white, as the rows of the picker's table form do.
    auto* sheet = engine::ColorLayer::create(engine::Color4(255, 255, 255, 255), kView.width, kView.height);
    sheet->setPosition(32, 23);
    panel->addChild(sheet);
    const int rows = missions::kMaxRounds;
    engine::Menu* menu = creatMenu(rows, static_cast<int>(kRow.height));
    auto* content = engine::Node::create();
    // Ten rows of 102 make 1020, more than the 428 of the view, so the list has to scroll.
    content->setContentSize(engine::Size(kRow.width, kRow.height * rows));
    content->addChild(menu);
    auto* scroll = engine::ScrollView::create(kView, content);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setAnchorPoint(Vec2(0, 0));
    scroll->setPosition(32, 23);
    scroll->setContentSize(content->contentSize());
    // The first rows show: the list starts at its top.
    scroll->setContentOffset(scroll->minOffset());
    panel->addChild(scroll);
    // The cover is optional: without its image the picker still works, whereas a missing panel
    // image makes init fail. Its z order of 2 draws it over the rows.
    if (auto* cover = engine::NineSliceSprite::create("cover_picker.png")) {
        cover->setPreferredSize(kView);
        cover->setAnchorPoint(Vec2(0, 0));
        cover->setPosition(32, 23);
        panel->addChild(cover, 2);
    }
    return true;
}

// The tag set here is what menueSelect later turns into the number of rounds. The callback holds a
// plain `this`, so an item must not be triggered after the picker is gone.
engine::MenuItemSprite* RoundsNumberList::roundsItem(int index) {
    auto* look = engine::ColorLayer::create(kPlain, kRow.width, kRow.height);
    auto* item =
        engine::MenuItemSprite::create(look, nullptr, nullptr, [this](engine::Object* sender) { menueSelect(sender); });
    item->setContentSize(kRow);
    item->setTag(index);
    auto* label = engine::Label::create(roundsText(getRoundsNumber(index)), "Arial", 56);
    label->setColor(kBlack);
    label->setPosition(kRow.width / 2, kRow.height / 2);
    item->addChild(label, 1);
    return item;
}

engine::Menu* RoundsNumberList::creatMenu(int count, int rowHeight) {
    // A menu that lets a drag through to the scroll view and fires only for a tap.
    auto* menu = QAVMenu::create(engine::Rect(32, 23, kView.width, kView.height));
    menu->setPosition(0, 0);
    menu->setContentSize(engine::Size(kRow.width, static_cast<float>(rowHeight * count)));
    // This is the centre of the first row, as the items are anchored at their middle. With 10 rows
    // of 102 it is 969, and the last row is centred at 51.
    const float top = static_cast<float>(rowHeight * count) - static_cast<float>(rowHeight) / 2;
    for (int i = 0; i < count; ++i) {
        engine::MenuItemSprite* item = roundsItem(i);
        item->setAnchorPoint(Vec2(0.5f, 0.5f));
        item->setPosition(kRow.width / 2, top - static_cast<float>(rowHeight * i));
        menu->addItem(item, 0, i);
        items_->add(item);
    }
    return menu;
}

void RoundsNumberList::menueSelect(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(sender);
    if (!item) return;
    engine::Ref<RoundsNumberList> keep(this);  // the delegate removes the picker
    // Clearing every row first leaves a single highlight when another row was chosen before.
    allNormal(items_);
    if (auto* look = dynamic_cast<engine::ColorLayer*>(item->normalImage())) {
        look->setColor(engine::Color3(kChosen.r, kChosen.g, kChosen.b));
        look->setOpacity(kChosen.a);
    }
    // The delegate is called last, once the highlight is set, because it may take the picker off
    // the page.
    if (delegate_) delegate_->upRoundsNumber(0, getRoundsNumber(item->tag()));
}

// Claiming every touch, inside the panel or not, is what lets onTouchEnded see the ones that close
// the picker.
bool RoundsNumberList::onTouchBegan(engine::Touch&) { return true; }

void RoundsNumberList::onTouchEnded(engine::Touch& touch) {
    engine::Node* panel = getChildByTag(kPanelTag);
    if (panel && panel->boundingBox().contains(touch.location())) return;
    // Removal may drop the last other reference, and delegate_ is still read afterwards, so this
    // one keeps the object alive until the function returns.
    engine::Ref<RoundsNumberList> keep(this);
    removeFromParent();
    if (delegate_) delegate_->upRoundsNumber(1, -1);
}

// The layer and the label are created here, so setNumber and isSelect may be called only after
// init has succeeded.
bool RoundsNumberCell::init() {
    if (!CCTableCellBasic::init()) return false;
    layer_ = engine::ColorLayer::create(engine::Color4(255, 255, 255, 255), 654, 102);
    addChild(layer_);
    label_ = engine::Label::create("", "Arial", 58);
    label_->setColor(kBlack);
    label_->setPosition(327, 35);
    addChild(label_, 1);
    setContentSize(engine::Size(654, 102));
    return true;
}

void RoundsNumberCell::setNumber(int rounds) { label_->setString(roundsText(rounds)); }

// The layer is created opaque and only its colour changes, so an unselected cell is solid white,
// unlike the transparent rows of the menu.
void RoundsNumberCell::isSelect(bool selected) {
    layer_->setColor(selected ? engine::Color3(219, 171, 86) : engine::Color3(255, 255, 255));
}
