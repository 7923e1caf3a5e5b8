/*
 * Turns template rows into offerings and composes the texts the incense screens show. offeringsOf
 * reads the JSON tolerantly through integerOf and textOf, and the remaining functions work on
 * plain values. No state is kept, and the words come mostly from the caller, so a line depends on
 * its arguments alone.
 */
#include "activity/daily/incense/IncenseRules.h"

#include <cstdlib>

namespace incense {

namespace {

// Numbers may come as text: "20" gives 20, and text without leading digits gives 0. A fraction is
// cut off, so 2.9 gives 2; a missing key gives 0.
std::int64_t integerOf(const Json::Value& row, const char* key) {
    const Json::Value& v = row[key];
    if (v.isString()) return std::strtoll(v.asCString(), nullptr, 10);
    if (v.isIntegral()) return v.asInt64();
    if (v.isDouble()) return static_cast<std::int64_t>(v.asDouble());
    return 0;
}

std::string textOf(const Json::Value& row, const char* key) {
    const Json::Value& v = row[key];
    if (v.isString()) return v.asString();
    if (v.isIntegral()) return std::to_string(v.asInt64());
    return {};
}

}  // namespace

std::vector<Offering> offeringsOf(const Json::Value& offerings) {
    std::vector<Offering> rows;
    if (!offerings.isArray()) return rows;
    for (const Json::Value& row : offerings) {
        // Entries that aren't objects are skipped, so a row's index need not match its place in
        // the template, nor its id.
        if (!row.isObject()) continue;
        rows.push_back(Offering{integerOf(row, "id"), integerOf(row, "ingot"), integerOf(row, "skill"),
                                integerOf(row, "blessing_count"), integerOf(row, "vip_level"), textOf(row, "name"),
                                textOf(row, "fame"), textOf(row, "exp")});
    }
    return rows;
}

Price priceOf(const Offering& offering, const std::string& need, const std::string& skillWord,
              const std::string& ingotWord) {
    // Experience wins when both costs are set. A skill of 500 gives " (需500阅历)" on the free look;
    // a skill of 0 with 20 ingots gives " (需20元宝)" on the paid look.
    if (offering.skill != 0) return {" (" + need + std::to_string(offering.skill) + skillWord + ")", false};
    return {" (" + need + std::to_string(offering.ingot) + ingotWord + ")", true};
}

std::string blessingText(const std::string& word, std::int64_t count, const std::string& times) {
    return word + std::to_string(count) + times;
}

std::string rewardText(const std::string& blessing, const std::string& fameWord, const std::string& fame) {
    return blessing + "  " + fameWord + "＋" + fame;
}

std::string successText(const std::string& zhufu, const Offering& offering, const std::string& times,
                        const std::string& fameWord, const std::string& lingqu) {
    return zhufu + "＋" + std::to_string(offering.blessingCount) + times + " " + fameWord + "＋" + offering.fame + " " +
           lingqu + "＋" + offering.exp;
}

std::string buddhaShare(const Json::Value& rulai, int level, std::int64_t offeringId) {
    const Json::Value& attrs = rulai["attr"];
    // The id becomes part of the key, and keys exist for 1 to 3, so other ids end here.
    if (!attrs.isArray() || offeringId < 1 || offeringId > 3) return {};
    for (const Json::Value& row : attrs) {
        if (!row.isObject() || integerOf(row, "level") != level) continue;
        // The first row of the level decides. Offering 3 reads "lift_fame_prob_3", and a value of
        // 20 there gives "护送声望+20%".
        const std::string key = "lift_fame_prob_" + std::to_string(offeringId);
        return "护送声望+" + textOf(row, key.c_str()) + "%";
    }
    return {};
}

}  // namespace incense
