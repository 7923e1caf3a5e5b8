/*
 * Turns the card-soul template into goods and works out what the shop screen shows of them: the
 * pages, the goods on one, the page an arrow leads to and the contribution text. A good's quality
 * doubles as its page number, so the pages rely on qualities that run from 1 without gaps.
 */
#include "activity/alliance/shop/ShopRules.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "text/LanguageManage.h"

namespace shop {

namespace {
// Text is read as far as its digits go, so "12a" gives 12; null, a missing field or text without
// leading digits gives 0.
std::int64_t numberOf(const Json::Value& value) {
    if (value.isIntegral()) return value.asInt64();
    std::int64_t n = 0;
    if (value.isString()) {
        const std::string text = value.asString();
        std::from_chars(text.data(), text.data() + text.size(), n);
    }
    return n;
}
std::string textOf(const Json::Value& value) {
    if (value.isString()) return value.asString();
    if (value.isNumeric()) return std::to_string(value.asInt64());
    return {};
}
}  // namespace

std::vector<storeInfo> goodsOf(const Json::Value& cardSouls) {
    std::vector<storeInfo> goods;
    if (!cardSouls.isArray()) return goods;
    for (const Json::Value& row : cardSouls) {
        if (!row.isObject()) continue;
        storeInfo good;
        good.id = numberOf(row["id"]);
        good.quality = static_cast<int>(numberOf(row["quality_id"]));
        good.name = textOf(row["name"]);
        good.price = textOf(row["contribute_value"]);
        good.qualityName = textOf(row["quality_name"]);
        goods.push_back(good);
    }
    return goods;
}

int pageCount(const std::vector<storeInfo>& goods) {
    std::set<int> qualities;
    for (const storeInfo& good : goods) qualities.insert(good.quality);
    return static_cast<int>(qualities.size());
}

std::vector<storeInfo> goodsOfPage(const std::vector<storeInfo>& goods, int page) {
    std::vector<storeInfo> shown;
    std::copy_if(goods.begin(), goods.end(), std::back_inserter(shown),
                 [page](const storeInfo& good) { return good.quality == page; });
    return shown;
}

int turnedPage(int page, int arrow, int pages) {
    if (arrow == 1) return std::max(1, page - 1);
    // With 3 pages, right from 3 gives min(4, 3) = 3, the same page. The outer max keeps page 1
    // when there are no pages at all.
    if (arrow == 2) return std::max(1, std::min(page + 1, pages));
    return page;
}

int colourOf(int page) { return ((std::max(page, 1) - 1) % 3); }

std::string contributionText(std::uint32_t contribution) {
    const auto unit = [](const char* key) { return std::string(LanguageManage::getInstance()->getString(key)); };
    // The division drops the remainder: 123,456,789 reads as 1 with the larger unit, and 12,345 as
    // 1 with the smaller.
    if (contribution > 99'999'999u) return std::to_string(contribution / 100'000'000u) + unit("dan_ge_yi");
    if (contribution > 9'999u) return std::to_string(contribution / 10'000u) + unit("dan_ge_wan");
    return std::to_string(contribution);
}

}  // namespace shop
