#include "widget/nodes/CCTableCell.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "widget/lists/DragWatch.h"
#include "widget/util/TouchPriorities.h"

using engine::Color3;
using engine::Vec2;

bool CCTableCellText::init() {
    if (!CCTableCellBasic::init()) return false;
    // The title: white, size 36, its left middle at (17, 57).
    auto* title = engine::Label::create("", "Arial", 36);
    title->setColor(Color3(255, 255, 255));
    title->setAnchorPoint(Vec2(0, 0.5f));
    addChild(title, 1, kTitleTag);
    title->setPosition(17, 57);
    title_ = title;
    // The separator along the bottom.
    auto* line = engine::Sprite::create("line_list.png");
    if (line) {
        line->setContentSize(engine::Size(720, 4));
        line->setAnchorPoint(Vec2(0, 0.5f));
        line->setPosition(0, 2);
        addChild(line, 1);
    }
    line_ = line;
    setContentSize(kCellSize);
    return true;
}

void CCTableCellText::butnAction(engine::Node* sender) {
    if (listWasDragged(this)) return;  // the table was scrolled by this row's button
    if (CCTableCellBasicDelegate* delegate = getActionDelegate())
        delegate->cellActionL(sender ? sender->tag() : 0, getData());
}

bool CCTableCellOneButtn::init() {
    if (!CCTableCellText::init()) return false;
    auto* background = engine::NineSliceSprite::create("btn_normal.png");
    auto* title = engine::Label::create("", "Arial", 36);
    title->setColor(Color3(246, 201, 80));
    auto* button = background ? engine::ControlButton::create(title, background) : nullptr;
    if (!button) return false;
    button->setPreferredSize(kButtonSize);
    button->setTag(kButtonTag);
    button->setPosition(0, 0);
    // Asked after the scrolling table, which takes nothing from it: a drag that begins on the
    // button scrolls the table, and the table's drag watch keeps the button from acting.
    button->setTouchPriority(touch_priority::kButton);
    button->addHandler(engine::TouchUpInside, [this](engine::Object* sender, engine::ControlEvent) {
        butnAction(dynamic_cast<engine::Node*>(sender));
    });
    button_ = button;
    addChild(button, 1);
    return true;
}
