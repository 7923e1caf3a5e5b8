#pragma once
// Small tables of game values: weekdays, attribute multipliers, escort envoys' names.

#include <string>

/// The multiplier of an attribute type: 10 for the types 8 to 16, 21, 22, 23 and 25, else 1.
int getBeiShu(int type);

/// "周日" ... "周六" for 0 (Sunday) ... 6; the empty text for any other day.
std::string getWeek(int day);

/// An escort envoy's name by protection level 3 to 7: the cross-server names for kind 39,
/// the home-server names for any other kind; the empty text for other levels.
std::string getShizeName(int level, int kind);
std::string getShizeName2(int level);
std::string getShizeName3(int level);

/// The race kind whose envoys carry the cross-server names.
inline constexpr int kCrossServerEscortKind = 39;

#include "engine/graphics/Geometry.h"

/// The colour of an item quality 1 (white) to 7 (red); white for any other value.
engine::Color3 getColorByQuality(int quality);

/// The colour of a type 1 to 8; white for any other value.
engine::Color3 getColorByType(int type);
