#include "activity/daily/cornucopia/CornucopiaRules.h"

#include "widget/util/Amounts.h"

namespace cornucopia {

std::string coinsText(std::uint32_t coins) { return amountText(static_cast<std::int64_t>(coins)); }

std::string gainText(const std::string& gained, std::uint32_t coins, const std::string& coinWord) {
    return gained + coinsText(coins) + coinWord;
}

}  // namespace cornucopia
