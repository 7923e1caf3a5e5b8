/*
 * Turns a gather's numbers into the texts and the badge width shown for them, keeping no state
 * between calls.
 */
#include "growth/cultivation/spirit_vein/SpiritVeinRules.h"

#include "text/LanguageManage.h"

namespace vein {

namespace {
std::string tr(const char* key) { return LanguageManage::getInstance()->getString(key); }
}  // namespace

GatherMessage gatherMessage(long long awardNimbus, int lastGourd, int isLucky) {
    // A non-zero award settles the message: gourd and luck are then not looked at.
    if (awardNimbus != 0) return {tr("ling_mai_fa_xianlinqi") + std::to_string(awardNimbus), false};
    GatherMessage message{tr("ling_mai_fa_xianlingmai"), true};
    if (lastGourd == kGoldenGourd && isLucky != 0) message.text += "\n" + tr("ling_mai_jinhuluaddCount");
    return message;
}

std::string energyText(long long nimbus) { return tr("ling_mai_my_lingqi") + std::to_string(nimbus); }

float badgeWidth(int gourd, float labelWidth) {
    // A label exactly 58 wide gives 78 on the wooden gourd and 58 on the golden one; at 60 both
    // give 80.
    const bool wider = gourd == kWoodenGourd ? labelWidth >= kBadgeSide : labelWidth > kBadgeSide;
    return wider ? labelWidth + 20 : kBadgeSide;
}

}  // namespace vein
