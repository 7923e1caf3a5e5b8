#pragma once
// The rules of the alliance shop: the card souls of the template, one quality a page, and
// the arrows that turn the pages.

#include <cstdint>
#include <string>
#include <vector>

#include <json/json.h>

namespace shop {

struct storeInfo {
    std::int64_t id = 0;
    std::string count = "X1";
    std::string price;
    int quality = 0;
    std::string qualityName;
    std::string name;
};

/// The goods of the "card_soul" template in its order (ids and qualities from text or numbers).
std::vector<storeInfo> goodsOf(const Json::Value& cardSouls);
/// The number of distinct qualities.
int pageCount(const std::vector<storeInfo>& goods);
/// The goods of page `page` (their quality), in template order.
std::vector<storeInfo> goodsOfPage(const std::vector<storeInfo>& goods, int page);

/// The page an arrow turns to: left (1) one back, never below 1; right (2) one on, never past
/// the last page.
int turnedPage(int page, int arrow, int pages);

/// The contribution held as the player reads it, at its wire width (32 bits unsigned): the
/// number below 10,000, whole ten-thousands and "万" below 100,000,000, else whole
/// hundred-millions and "亿".
std::string contributionText(std::uint32_t contribution);

/// The colour index of a page's names: pages past the third take the colours again.
int colourOf(int page);

}  // namespace shop
