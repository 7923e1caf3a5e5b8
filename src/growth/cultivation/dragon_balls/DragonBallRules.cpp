/*
 * Turns the server's numbers and the ball template into what the offering and bag screens show:
 * text keys, colours, names, column texts and prices. The functions keep no state of their own. A
 * ball's colour goes from its id to the template row and from the row's quality to a fixed colour,
 * while most texts fill a pattern from the language table. offeringInfo gathers the counts and
 * prices of one reply, from which advancedQuestion later picks the single or the batch pair.
 */
#include "growth/cultivation/dragon_balls/DragonBallRules.h"

#include <cstdlib>

#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "text/TextFormat.h"
#include "widget/util/Amounts.h"
#include "widget/util/TextFormat.h"

namespace dragon {

namespace {

const char* tr(const char* key) { return LanguageManage::getInstance()->getString(key); }

// A missing row and a row that is not a JSON object both come back as null, so a caller has one
// case to test before it reads fields.
const Json::Value* ballEntry(const Json::Value& ballTemplate, std::int64_t ballId) {
    const Json::Value* entry = templateRow(ballTemplate, ballId);
    return entry && entry->isObject() ? entry : nullptr;
}

}  // namespace

const char* sacrificeRefusalKey(int result) {
    switch (result) {
        case 15: return "message_content_FUN_NOT_OPEN";
        case 19: return "LONG_ZHU_BEI_BAO_MANG";
        case 109: return "lie_yao_NO_ENOUGH_TIMES";
        case 186: return "message_content_INSUFFICIENT_INGOT";
        case 193: return "SHEN_LONG_JI_QIAO_DENG_JI_BU_ZU";
        case 195: return "lie_yao_NO_ENOUGH_COIN";
        default: return nullptr;
    }
}

engine::Color3 getColorByDragonQuality(int quality) {
    switch (quality) {
        case 1: return {165, 165, 165};
        case 2: return {0, 255, 0};
        case 3: return {0, 174, 239};
        case 4: return {128, 0, 128};
        case 5: return {255, 241, 0};
        case 6:
        case 7: return {255, 0, 0};
        case 8: return {247, 148, 29};
        default: return {255, 255, 255};
    }
}

engine::Color3 colourOfBall(const Json::Value& ballTemplate, std::int64_t ballId) {
    const Json::Value* entry = ballEntry(ballTemplate, ballId);
    if (!entry) return {255, 255, 255};
    // atoi gives 0 for text that does not begin with a number, and 0 falls to the default white.
    return getColorByDragonQuality(std::atoi(json::text(*entry, "quality_id").c_str()));
}

std::string nameOfBall(const Json::Value& ballTemplate, std::int64_t ballId) {
    return templateName(ballTemplate, ballId, "name", std::string(tr("WEI_ZHI")));
}

std::string rewardDetail(std::int64_t price, std::int64_t curExp, std::int64_t maxExp) {
    // A price of 0 selects the experience pattern, a price of 500 the price pattern; the two are
    // not shown together.
    if (price < 1) return text::format(tr("JIN_YAN_BI_LI"), curExp, maxExp);
    return text::format(tr("SHOU_JIA_TONG_QIAN"), price);
}

std::string bagDetail(std::int64_t curExp) { return text::format(tr("JIN_YANG_BI_LI_ZI_FU"), amountText(curExp)); }

OfferingInfo offeringInfo(const engine::Dictionary& reply) {
    OfferingInfo info;
    info.normalLeft = reply.u16("remain_normal_count");
    info.advancedLeft = reply.u16("remain_high_count");
    info.coin = reply.u32("coin_cost");
    info.ingot = reply.u16("ingot_cost");
    info.autoCoin = reply.u32("auto_coin_cost");
    info.autoIngot = reply.u16("auto_ingot_cost");
    return info;
}

std::string advancedQuestion(const OfferingInfo& info, bool batchTicked) {
    // Both prices follow the same flag: with 10 ingots for one offering and 50 for a batch, a
    // ticked box puts 50 in the question.
    const int ingots = batchTicked ? info.autoIngot : info.ingot;
    const std::int64_t coins = batchTicked ? info.autoCoin : info.coin;
    return text::format(tr("QUE_REN_HUA_FEI_SHANG_GONG"), ingots, amountText(coins));
}

std::string bagCount(int fill, int capacity) { return GameStringFormat("%d/%d", fill, capacity); }

}  // namespace dragon
