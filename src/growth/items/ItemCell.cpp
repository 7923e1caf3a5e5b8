/*
 * Builds a list row with three buttons and shows them either as sell and move or as buy alone. The
 * sell button comes from the base class, the other two from addButton, and the tags set here tell
 * a tap's receiver which one was pressed. Rows are reused, so showByButn has to be called for each
 * row the cell takes on.
 */
#include "growth/items/ItemCell.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "widget/util/TouchPriorities.h"

namespace {
constexpr float kButtonY = 52;
constexpr engine::Color3 kButtonTitle(246, 201, 80);
constexpr engine::Color3 kPaidTitle(255, 255, 255);
}  // namespace

bool ItemCell::init() {
    if (!CCTableCellOneButtn::init()) return false;
    // The buttons stand at the right end; the buy button alone in the buy row.
    const float x = static_cast<float>(static_cast<int>(engine::Director::shared().visibleSize().width - 94));
    move_ = addButton("btn_normal.png", "", engine::Size(154, 86), kMove);
    buy_ = addButton("btn_buy.png", "购买格子", engine::Size(200, 86), kBuy);
    // addButton gives null when its background image cannot be made, and the cell then fails to
    // initialise.
    if (!move_ || !buy_) return false;
    move_->setPosition(x, kButtonY);
    // 23 is half the difference between the widths 200 and 154, so buttons anchored at their
    // centres share a right edge.
    buy_->setPosition(x - 23, kButtonY);
    buy_->setTitleColorForState(kPaidTitle, engine::ControlState::Normal);  // gold would vanish on gold
    buy_->setVisible(false);
    getbtn_118()->setTag(kSell);
    getbtn_118()->setPosition(x - 146, kButtonY);
    return true;
}

engine::ControlButton* ItemCell::addButton(const char* image, const std::string& title, engine::Size size, int tag) {
    auto* background = engine::NineSliceSprite::create(image);
    if (!background) return nullptr;
    auto* label = engine::Label::create(title, "Arial", 36);
    label->setColor(kButtonTitle);
    auto* button = engine::ControlButton::create(label, background);
    button->setPreferredSize(size);
    button->setTag(tag);
    button->setTouchPriority(touch_priority::kButton);  // after the scrolling table, like the cell's own button
    button->addHandler(engine::TouchUpInside, [this](engine::Object* sender, engine::ControlEvent) {
        butnAction(dynamic_cast<engine::Node*>(sender));
    });
    addChild(button, 1);
    return button;
}

void ItemCell::setButtnTitel(const std::string& sell, const std::string& move) {
    getbtn_118()->setTitleForState(sell, engine::ControlState::Normal);
    move_->setTitleForState(move, engine::ControlState::Normal);
}

void ItemCell::showByButn(bool buyRow) {
    // Sets all three buttons each time, so nothing carries over from the cell's last row.
    getbtn_118()->setVisible(!buyRow);
    move_->setVisible(!buyRow);
    buy_->setVisible(buyRow);
}
