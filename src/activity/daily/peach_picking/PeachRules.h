#pragma once
// What the peach picking screen decides, free of nodes.

#include <json/json.h>

#include <string>
#include <vector>

namespace peach {

inline constexpr int kPeachesADay = 5;
inline constexpr int kSummonIngots = 50;

/// The experience one peach gives at the tree's level ("peach" maps levels written in
/// decimal to texts); 0 for a level the template does not name.
long long experiencePerPeach(const Json::Value& peachTemplate, int treeLevel);

/// For each of the five peaches whether it is picked: the first 5 − left are.
std::vector<bool> pickedPeaches(int peachesLeft);

/// The level the panel shows for the tree's level.
int shownTreeLevel(int treeLevel);

/// The summon button shows while peaches are left.
bool showsSummon(int peachesLeft);

/// The row a successful pick marks: the pressed row while it is still unpicked, else the
/// first unpicked row (two quick taps on one row answer for two peaches); -1 when none is.
int rowToMark(const std::vector<bool>& picked, int pressedRow);

/// "(经验＋10万)": the row's experience line, with the amount text of the experience.
std::string experienceLine(const std::string& experienceWord, long long experience);

}  // namespace peach
