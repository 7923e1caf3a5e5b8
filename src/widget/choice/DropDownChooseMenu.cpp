/*
 * Builds a drop-down list in three forms that share `DropDownRows` for the rows, the highlight and
 * the hit test. A touch is turned into a row index, the highlight moves to it, and a release
 * inside the list closes it and reports to the layer delegate. The chooser opens and closes by
 * adding and removing the rows' background, while the list alone removes itself. In both,
 * `initView` has to run before `setList`, because it creates the nodes that the rows go into.
 */
#include "widget/choice/DropDownChooseMenu.h"

#include "engine/graphics/Texture.h"

#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"
#include "widget/util/WidgetRules.h"

namespace {
constexpr float kHeadHeight = 62;
constexpr engine::Color3 kWhite{255, 255, 255};
const char* const kPlaceholderTitle = "fasdfasd";  // shown until the list is given
}  // namespace

// ---- rows ------------------------------------------------------------------------------

void DropDownRows::build(int w, int listHeight) {
    width = w;
    auto* node = engine::Node::create();
    node->setAnchorPoint({0, 0});
    listNode = node;
    // The background is held by a Ref, so it and its child `listNode` survive while the chooser is
    // closed and the background has no parent.
    background = engine::NineSliceSprite::create("bg_list.png", engine::Rect(13, 13, 1, 1));
    background->setAnchorPoint({0, 1});
    background->setPreferredSize({static_cast<float>(w), static_cast<float>(listHeight)});
    background->addChild(node);
}

engine::Node* DropDownRows::getItem(const std::string& text, int index, int w) {
    auto* row = engine::Node::create();
    row->setAnchorPoint({0, 0});
    row->setContentSize({static_cast<float>(w), static_cast<float>(kDropDownRowHeight)});
    auto* line = engine::NineSliceSprite::create("line_list_menu.png", engine::Rect(1, 0, 1, 1));
    line->setPreferredSize({static_cast<float>(w - 50), 2});
    line->setPosition(w / 2.0f, 1);
    row->addChild(line, 1);
    auto* label = getText(text, kWhite, 36);
    label->setHorizontalAlignment(engine::TextAlign::Center);
    label->setPosition(w / 2.0f, kDropDownRowHeight / 2.0f);
    row->addChild(label, 1, kRowLabelTag);
    // The tag is how `highlight` and `getItemByIndex` find a row again, so it must equal the row's
    // place in `items_`.
    row->setTag(index);
    return row;
}

void DropDownRows::setItems(const std::vector<std::string>& items) {
    listNode->removeAllChildren();
    int n = static_cast<int>(items.size());
    listNode->setContentSize({static_cast<float>(width), static_cast<float>(kDropDownRowHeight * n)});
    background->setPreferredSize({static_cast<float>(width), static_cast<float>(kDropDownRowHeight * n + 4)});
    for (int i = 0; i < n; ++i) {
        auto* row = getItem(items[static_cast<std::size_t>(i)], i, width);
        // Heights count upwards from the bottom, so the first item gets the greatest y: with three
        // rows of 76 they stand at 152, 76 and 0. The background is then 232 high, 228 plus 4.
        row->setPosition(0, static_cast<float>(kDropDownRowHeight * (n - 1 - i)));
        listNode->addChild(row);
    }
    items_ = items;
    // A choice that the new list does not reach falls back to its first row.
    if (selected < 0 || selected >= n) selected = 0;
}

std::string DropDownRows::textOf(int row) const {
    // An index outside the list gives an empty string, so callers may pass a choice before any
    // items are set.
    if (row < 0 || row >= static_cast<int>(items_.size())) return {};
    return items_[static_cast<std::size_t>(row)];
}

bool DropDownRows::highlight(int i) {
    if (i == selected) return false;
    // The old glow goes first, while `selected` still names its row. Either row may be absent, in
    // which case that half is skipped.
    if (auto* old = listNode->getChildByTag(selected)) old->removeChildByTag(kHighlightTag);
    if (auto* row = listNode->getChildByTag(i); row && !row->getChildByTag(kHighlightTag)) {
        auto* glow = engine::ColorLayer::create(engine::Color4(197, 147, 64, 76), static_cast<float>(width - 23), 73);
        glow->setAnchorPoint({0, 0});
        glow->setPosition(11, 0);
        row->addChild(glow, 0, kHighlightTag);
    }
    selected = i;
    return true;
}

bool DropDownRows::contains(const engine::Touch& touch) const {
    if (!background || !listNode) return false;
    // The list node's bounding box is in its parent's coordinates, and the background is that
    // parent, so the touch is converted to the background's space rather than the list's own.
    return listNode->boundingBox().contains(background->convertToNodeSpace(touch.location()));
}

int DropDownRows::rowAt(const engine::Touch& touch) const {
    if (!contains(touch)) return -1;
    engine::Vec2 p = background->convertToNodeSpace(touch.location());
    // The y passed on is measured from the background's bottom edge, and the row count is needed
    // to turn it into an index counted from the top.
    auto row = dropDownRowAt(p.y, static_cast<int>(items_.size()));
    return row ? *row : -1;
}

// ---- the chooser -------------------------------------------------------------------------

DropDownChooseMenu::~DropDownChooseMenu() { head_ = nullptr; }

void DropDownChooseMenu::initView(int width, int listHeight) {
    // The background is built here but not added as a child, so the chooser starts closed.
    rows_.build(width, listHeight);
    setContentSize({static_cast<float>(width), static_cast<float>(listHeight) + kHeadHeight});

    auto* headPicture = engine::NineSliceSprite::create("bg_inputbox.png", engine::Rect(7, 0, 1, 0));
    headPicture->setAnchorPoint({0, 0.5f});
    headPicture->setPreferredSize({static_cast<float>(width), kHeadHeight});
    headPicture->setPosition(0, 0);
    head_ = getText(kPlaceholderTitle, kWhite, 36);
    head_->setHorizontalAlignment(engine::TextAlign::Center);
    // The title is centred in the part left of the button's middle: for a width of 300, (300 - 31)
    // / 2 is 134 in whole numbers.
    head_->setPosition(static_cast<float>((width - 31) / 2), 0);
    addChild(headPicture);
    addChild(head_);

    // The button is 62 wide and centred 31 from the right, so its edge meets the head's: at width
    // 300 it covers 238 to 300.
    dropButton_ = createButn("", "btn_drop_list.png", kDropButtonTag, {static_cast<float>(width - 31), 0}, this,
                             &DropDownChooseMenu::action, {62, 62}, 45);
    addChild(dropButton_);

    // The head is 62 high and centred on y 0, so its lower edge is at -31. The background is
    // anchored at its top left and hangs down from there.
    rows_.background->setPosition(0, -kHeadHeight / 2);
    // While open the list comes before everything behind it and keeps its touches.
    setTouchPriority(touch_priority::kOpenDropDown);
    setSwallowsTouches(true);
}

void DropDownChooseMenu::setList(const std::vector<std::string>& items) {
    rows_.setItems(items);
    // The choice survives a new list when its index still fits, so the head is rewritten with the
    // text now at that index.
    head_->setString(rows_.textOf(rows_.selected));
}

engine::Node* DropDownChooseMenu::getItemByIndex(int i) const {
    return rows_.listNode ? rows_.listNode->getChildByTag(i) : nullptr;
}

void DropDownChooseMenu::showSelectCell(int i) {
    if (!rows_.highlight(i)) return;
    auto* row = getItemByIndex(i);
    head_->setString(rows_.textOf(row ? row->tag() : i));
}

void DropDownChooseMenu::tryShowTouchItem(const engine::Touch& touch) {
    int row = getTouchItemIndx(touch);
    if (row >= 0) showSelectCell(row);
}

// Being open is read from the parent link, with no separate flag that could drift from what is on
// screen.
bool DropDownChooseMenu::isOpen() const { return rows_.background && rows_.background->parent() == this; }

void DropDownChooseMenu::report(int what) {
    if (auto* delegate = getLayerDelegate()) delegate->layerActionDelegate(tag(), what, nullptr);
}

void DropDownChooseMenu::action(engine::Object*) {
    if (isOpen()) {
        hideTable();
        return;
    }
    // Touches are enabled just while the list is open; `hideTable` turns them off again, so a
    // closed chooser does not catch touches at its high priority.
    setTouchEnabled(true);
    addChild(rows_.background);
    report(kOpened);
}

void DropDownChooseMenu::hideTable() {
    setTouchEnabled(false);
    if (!isOpen()) return;
    // The delegate may drop the chooser in response to the report, so it is kept alive until this
    // method ends. The list is detached first, and the delegate already finds `isOpen` false.
    engine::Ref<DropDownChooseMenu> keep(this);
    rows_.background->removeFromParent();
    report(kClosed);
}

bool DropDownChooseMenu::onTouchBegan(engine::Touch& touch) {
    // A touch outside the open list is refused and left to others; the list stays open.
    if (!isOpen() || !isInTouchItem(touch)) return false;
    tryShowTouchItem(touch);
    return true;
}

void DropDownChooseMenu::onTouchMoved(engine::Touch& touch) { tryShowTouchItem(touch); }

void DropDownChooseMenu::onTouchEnded(engine::Touch& touch) {
    tryShowTouchItem(touch);
    // A release outside the rows keeps the list open with the last row touched still chosen.
    if (isInTouchItem(touch)) hideTable();
}

void DropDownChooseMenu::onTouchCancelled(engine::Touch& touch) { onTouchEnded(touch); }

// ---- the head alone ----------------------------------------------------------------------

void DropDownTopButn::initView(int width) {
    auto* picture = engine::NineSliceSprite::create("bg_inputbox.png", engine::Rect(7, 0, 1, 0));
    setContentSize({static_cast<float>(width), picture->originalSize().height});
    picture->setAnchorPoint({0, 0.5f});
    picture->setPreferredSize({static_cast<float>(width), kHeadHeight});
    titel_ = getText(kPlaceholderTitle, kWhite, 36);
    titel_->setHorizontalAlignment(engine::TextAlign::Center);
    titel_->setPosition(static_cast<float>((width - 31) / 2), 0);
    addChild(picture);
    addChild(titel_);
    butn_ = createButn("", "btn_drop_list.png", DropDownChooseMenu::kDropButtonTag, {static_cast<float>(width - 31), 0},
                       this, &DropDownTopButn::action, {62, 62}, 45);
    addChild(butn_);
}

void DropDownTopButn::action(engine::Object*) {
    if (auto* delegate = getLayerDelegate()) delegate->layerActionDelegate(0, 0, this);
}

// ---- the list alone ----------------------------------------------------------------------

void DropDownMenu::initView(int width, int listHeight) {
    rows_.build(width, listHeight);
    setContentSize({static_cast<float>(width), static_cast<float>(listHeight)});
    // `build` anchors the background at its top left; here it is moved to the bottom left, so the
    // list fills the layer upwards from its origin.
    rows_.background->setAnchorPoint({0, 0});
    rows_.background->setPosition(0, 0);
    addChild(rows_.background);
    setTouchPriority(touch_priority::kOpenDropDown);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void DropDownMenu::setList(const std::vector<std::string>& items) { rows_.setItems(items); }

void DropDownMenu::follow(const engine::Touch& touch) {
    int row = rows_.rowAt(touch);
    if (row >= 0) rows_.highlight(row);
}

void DropDownMenu::hideTable() {
    // Removal from the parent may release the last reference, yet the delegate and tag are still
    // read afterwards.
    engine::Ref<DropDownMenu> keep(this);
    setTouchEnabled(false);
    removeFromParent();
    if (auto* delegate = getLayerDelegate()) delegate->layerActionDelegate(tag(), 0, nullptr);
}

bool DropDownMenu::onTouchBegan(engine::Touch& touch) {
    if (!rows_.contains(touch)) return false;
    follow(touch);
    return true;
}

void DropDownMenu::onTouchMoved(engine::Touch& touch) { follow(touch); }

void DropDownMenu::onTouchEnded(engine::Touch& touch) {
    follow(touch);
    if (rows_.contains(touch)) hideTable();
}

void DropDownMenu::onTouchCancelled(engine::Touch& touch) { onTouchEnded(touch); }
