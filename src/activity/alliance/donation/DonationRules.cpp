/*
 * Works out what a donation sends and turns template rows and numbers into the texts the donation
 * screen shows. The functions keep no state: the caller hands in the templates and values, and a
 * missing or odd template gives shorter or empty text rather than a failure.
 */
#include "activity/alliance/donation/DonationRules.h"

#include <charconv>

#include "text/LanguageManage.h"

namespace donation {

namespace {
// Template numbers may come as integers or as strings, so 3 and "3" both give 3. Anything else
// gives -1, which matches no job or level, as those are read from unsigned fields.
std::int64_t numberOf(const Json::Value& value) {
    if (value.isIntegral()) return value.asInt64();
    if (!value.isString()) return -1;
    const std::string text = value.asString();
    std::int64_t n = -1;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}
std::string textOf(const Json::Value& value) {
    if (value.isString()) return value.asString();
    if (value.isNumeric()) return std::to_string(value.asInt64());
    return {};
}
}  // namespace

std::int64_t amountFor(std::int64_t allowance, std::int64_t units) {
    // Dividing first means units * kUnit is worked out only when it fits the allowance, so a huge
    // number typed cannot overflow. With an allowance of 25,000, 2 units send 20,000 and 3 units
    // send all 25,000.
    return allowance / kUnit < units ? allowance : units * kUnit;
}

std::string coinsText(std::int64_t coins) {
    const auto unit = [](const char* key) { return std::string(LanguageManage::getInstance()->getString(key)); };
    // Whole units only, with the rest cut off: 123,456 shows as 12 and 250,000,000 as 2, each with
    // its unit.
    if (coins > 99'999'999) return std::to_string(coins / 100'000'000) + unit("dan_ge_yi");
    if (coins > 9'999) return std::to_string(coins / 10'000) + unit("dan_ge_wan");
    return std::to_string(coins);
}

int typedUnits(const std::string& text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be used up: "12" gives 12, while "", "12a" and a number too large for an
    // int give 0. A minus sign is read, so the caller still has to test for values below 1.
    return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

std::string jobName(const Json::Value& jobs, int job) {
    if (!jobs.isArray()) return {};
    for (const Json::Value& row : jobs)
        if (row.isObject() && numberOf(row["id"]) == job) return textOf(row["name"]);
    return {};
}

Alliance allianceTexts(const Json::Value& levels, int level, std::int64_t experience, int members) {
    Alliance texts{std::to_string(experience), std::to_string(members)};
    if (!levels.isArray()) return texts;
    for (const Json::Value& row : levels) {
        // A row found adds the limits: 500 of experience with a need of 1000 becomes "500/1000".
        // With no row for the level, the plain numbers stay.
        if (!row.isObject() || numberOf(row["level"]) != level) continue;
        texts.experience += "/" + textOf(row["require_exp"]);
        texts.members += "/" + textOf(row["member_count"]);
        break;
    }
    return texts;
}

}  // namespace donation
