#include "activity/daily/demon_hunt/HuntRules.h"

namespace hunt {

LeftButton leftButton(int freeTimes, int coinTimes) {
    if (freeTimes != 0) return {"lie_yao_free", kFree, freeTimes, true};
    if (coinTimes != 0) return {"lie_yao_butn1", kCoins, coinTimes, true};
    return {"lie_yao_butn1", kCoins, 0, false};
}

RightButton rightButton(int ingotTimes) { return ingotTimes != 0 ? RightButton{ingotTimes, true} : RightButton{}; }

std::optional<std::string> awardText(int awardType, const std::string& itemName, std::int64_t number,
                                     const AwardWords& words) {
    std::string label;
    switch (awardType) {
        case 0: label = words.coins; break;
        case 1: label = itemName; break;
        case 2: label = words.skill; break;
        case 3: label = words.tokens; break;
        case 4: label = "魔石碎片"; break;
        default: return std::nullopt;
    }
    return label + " +" + std::to_string(number);
}

std::string awardMessage(const std::vector<std::string>& awards, const std::string& luckyLine) {
    if (awards.empty()) return {};  // nothing to tell: no box, not even the lucky line alone
    std::string message = luckyLine;
    for (std::size_t i = 0; i < awards.size(); ++i) message += awards[i] + (i % 2 == 0 ? " " : "\n");
    return message;
}

Place awardPlace(std::size_t index, float width) {
    const float y = static_cast<float>(82 - 46 * static_cast<int>(index / 2));
    if (index % 2 == 0) return {60, y, true};
    return {static_cast<float>(static_cast<int>(width - 60)), y, false};
}

}  // namespace hunt
