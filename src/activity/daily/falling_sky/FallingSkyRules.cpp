#include "activity/daily/falling_sky/FallingSkyRules.h"

#include "engine/core/Value.h"
#include "text/LanguageManage.h"

namespace falling_sky {

namespace {
std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

Award readAward(const engine::Dictionary& d) {
    return Award{d.number("fame"), d.number("skill"), d.number("xiu_wei"), d.number("state_point")};
}
}  // namespace

int blowPrice(int stage, int previous) {
    switch (stage) {
        case 1:
        case 2: return 50;
        case 3: return 100;
        case 4: return 200;
        default: return previous;
    }
}

std::string fishTitle(int stage, int image) {
    if (image == 0) return {};
    static const char* const kStages[] = {"XCTJT_jianduan_1", "XCTJT_jianduan_2", "XCTJT_jianduan_3",
                                          "XCTJT_jianduan_4", "XCTJT_jianduan_5"};
    static const char* const kColours[] = {"XCTJT_longyu_lvse", "XCTJT_longyu_lanse", "XCTJT_longyu_zise",
                                           "XCTJT_longyu_jinse"};
    std::string title;
    if (stage >= 1 && stage <= 5) title += text(kStages[stage - 1]);
    if (image >= 1 && image <= 4) title += text(kColours[image - 1]);
    return title;
}

const char* fishPicture(int image) {
    switch (image) {
        case 1: return "shuiyin_XCTJ_green.png";
        case 2: return "shuiyin_XCTJ_blue.png";
        case 3: return "shuiyin_XCTJ_purple.png";
        case 4: return "shuiyin_XCTJ_gold.png";
        default: return "shuiyin_XCTJ_1.png";
    }
}

// The message catalogue lists the award fields flat in the reply; a server that nests them
// in a record is read as well.
Award awardOf(const engine::Dictionary& reply) {
    if (const engine::Dictionary* record = reply.dict("return_award")) return readAward(*record);
    return readAward(reply);
}

Award runAwardOf(const engine::Dictionary& entry) {
    if (const engine::Dictionary* record = entry.dict("last_award")) return readAward(*record);
    return awardOf(entry);
}

Award sum(const std::vector<Award>& awards) {
    Award total;
    for (const Award& a : awards) {
        total.fame += a.fame;
        total.skill += a.skill;
        total.xiuWei += a.xiuWei;
        total.statePoint += a.statePoint;
    }
    return total;
}

std::vector<std::string> awardLines(const Award& award) {
    std::vector<std::string> lines;
    auto add = [&](const char* key, long long v) {
        if (v > 0) lines.push_back(text(key) + "+" + std::to_string(v));
    };
    add("user_fame", award.fame);
    add("user_skill", award.skill);
    add("user_state_point", award.statePoint);
    add("user_xian_ling", award.xiuWei);
    return lines;
}

std::string collectMessage(const Award& award) {
    std::string message;
    if (award.fame != 0) message += text("user_fame") + "+" + std::to_string(award.fame);
    if (award.skill != 0) message += " " + text("user_skill") + "+" + std::to_string(award.skill);
    if (award.statePoint != 0) message += "\n" + text("user_state_point") + "+" + std::to_string(award.statePoint);
    if (award.xiuWei != 0) message += " " + text("user_xian_ling") + "+" + std::to_string(award.xiuWei);
    return message;
}

Offer offerFor(int image, int stage, bool pendingAward) {
    if (image != 0) return stage == kLastStage ? Offer::FullHarvest : Offer::BlowOrCollect;
    if (stage == 0 && pendingAward) return Offer::SmallHarvest;
    return Offer::Draw;
}

int blowsForRow(int row) { return row < 0 ? 0 : row > 4 ? 4 : row; }

Step nextStep(int image, int stage, int blowsLeft, long long ingots, int price) {
    if (image != kGoldImage || stage >= kLastStage || blowsLeft <= 0) return Step::Collect;
    return ingots >= price ? Step::Blow : Step::Collect;
}

}  // namespace falling_sky
