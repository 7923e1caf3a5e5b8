/*
 * Holds the decisions of the peach screen as plain functions without state, so PickXiantaoScene
 * and its panel pass in counts and get back rows, levels or texts.
 */
#include "activity/daily/peach_picking/PeachRules.h"

#include <algorithm>
#include <cstdlib>

#include "records/TemplateData.h"
#include "widget/util/Amounts.h"

namespace peach {

long long experiencePerPeach(const Json::Value& peachTemplate, int treeLevel) {
    const std::string text = templateTextById(peachTemplate, treeLevel);
    return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
}

std::vector<bool> pickedPeaches(int peachesLeft) {
    // The clamp keeps the picked count between 0 and five: 3 left gives 2 picked, 9 left gives
    // none, -1 gives five.
    const int picked = kPeachesADay - std::clamp(peachesLeft, 0, kPeachesADay);
    std::vector<bool> rows(kPeachesADay, false);
    for (int i = 0; i < picked; ++i) rows[static_cast<std::size_t>(i)] = true;
    return rows;
}

int shownTreeLevel(int treeLevel) { return treeLevel * 5 + 70; }

bool showsSummon(int peachesLeft) { return peachesLeft > 0; }

int rowToMark(const std::vector<bool>& picked, int pressedRow) {
    if (pressedRow >= 0 && static_cast<std::size_t>(pressedRow) < picked.size() &&
        !picked[static_cast<std::size_t>(pressedRow)])
        return pressedRow;
    // With row 0 pressed twice, the second answer finds it picked and gets row 1 here.
    for (std::size_t i = 0; i < picked.size(); ++i)
        if (!picked[i]) return static_cast<int>(i);
    return -1;
}

std::string experienceLine(const std::string& experienceWord, long long experience) {
    return "(" + experienceWord + "＋" + amountText(experience) + ")";
}

}  // namespace peach
