/*
 * Lays out one 720 by 105 mailbox row; the date is anchored at its right edge, so its text grows
 * leftwards from x 703 whatever its length.
 */
#include "home/EamilCell.h"

#include "engine/graphics/Sprite.h"
#include "widget/util/UIUtils.h"

bool EamilCell::init() {
    if (!CCTableCellText::init()) return false;
    auto* icon = engine::Sprite::create("icon_mail.png");
    icon->setPosition(42, 52);
    addChild(icon);
    if (engine::Label* title = getCellTitel()) title->setPosition(72, 52);
    auto* date = getText("", {255, 255, 255}, 36);
    date->setAnchorPoint({1, 0.5f});
    date->setPosition(703, 52);
    addChild(date);
    timeText_ = date;
    setContentSize({720, 105});
    return true;
}
