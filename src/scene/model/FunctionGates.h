#pragma once
// Whether a game function is shown, from the server's function list and the application's
// version. Plain rules, free of nodes.

#include <string_view>

#include "engine/core/Value.h"

/// Compares two dot-separated versions part by part as integers ("1.10" is above "1.9");
/// missing parts count as 0, a part reads its leading digits. Negative, zero or positive.
int compareVersions(std::string_view a, std::string_view b);

/// The gate of the function list: with no list (or no "function_list" in it) every function
/// is on; otherwise the first entry with "function_id" == id decides: on exactly when its
/// "function_status" is 201 and `appVersion` is at least the entry's "version" (an entry
/// without a version asks for none). An id without an entry is on.
bool functionStateIn(const engine::Dictionary* functionList, int id, std::string_view appVersion);

/// The status a function list entry has when the function is open.
inline constexpr int kFunctionOpen = 201;
