/*
 * Lays out one row of the peach list on top of the base class's title and button. The button and
 * the picked mark share the same place at the right, and PickXiantaoScene shows one or the other
 * for a row.
 */
#include "activity/daily/peach_picking/PickXiantaoCell.h"

#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Color3 kExperienceColour{243, 151, 0};
constexpr engine::Color3 kPickedColour{0, 255, 0};
constexpr float kRowY = 57;
}  // namespace

bool PickXiantaoCell::init() {
    if (!CCTableCellOneButtn::init()) return false;
    LanguageManage* language = LanguageManage::getInstance();
    engine::ControlButton* pick = getbtn_118();
    pick->setTitleForState(language->getString("zahi_xian_tao_zhai"), engine::ControlState::Normal);
    pick->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Normal);
    // Half the width is taken off 703 and the result cut to a whole number: a width of 155 gives
    // 625.
    pick->setPosition(static_cast<float>(static_cast<int>(703 - pick->contentSize().width / 2)), kRowY);

    experience_ = getText("", kExperienceColour, look::kTitleSize);
    experience_->setAnchorPoint(Vec2(0, 0.5f));
    experience_->setPosition(17, kRowY);
    addChild(experience_, 1);

    picked_ = getText(language->getString("zahi_xian_tao_yi_zhai"), kPickedColour, look::kTitleSize);
    picked_->setPosition(static_cast<float>(static_cast<int>(703 - picked_->contentSize().width / 2)), kRowY);
    addChild(picked_, 1);
    setContentSize(kCellSize);
    return true;
}

void PickXiantaoCell::upData(int number, const std::string& text) {
    getCellTitel()->setString(std::string(LanguageManage::getInstance()->getString("zahi_xian_tao_xian_tao")) +
                              std::to_string(number));
    experience_->setString(text);
    // Follows the title, so it has to be placed after the title's new text is set.
    experience_->setPositionX(getCellTitel()->position().x + getCellTitel()->contentSize().width + 20);
}
