#pragma once
// The few things the data layer needs of the text lookup: a text by key, the edition, and
// forgetting the logged-in player's values.

#include <string>
#include <string_view>

namespace texts {

/// The edition's text of `key`.
std::string get(std::string_view key);
/// The edition: 0 simplified, 1 traditional (other values read as simplified).
int edition();
/// Clears the player's id, name, level, alliance level and ingot copy kept for the screens.
void clearPlayerGlobals();

}  // namespace texts
