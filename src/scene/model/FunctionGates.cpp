/*
 * Decides whether a function is open from its list entry's status and minimum app version,
 * comparing versions part by part as numbers.
 */
#include "scene/model/FunctionGates.h"

#include <cstdint>

namespace {
// The next dot-separated part of `v` from `pos`, read as its leading digits.
std::int64_t nextPart(std::string_view v, std::size_t& pos) {
    std::int64_t n = 0;
    std::size_t i = pos;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
        // Digits past this bound are skipped, so a long run cannot overflow n.
        if (n < 1'000'000'000'000LL) n = n * 10 + (v[i] - '0');
        ++i;
    }
    while (i < v.size() && v[i] != '.') ++i;
    // One past the end marks a finished text; a trailing dot leaves pos at the size, giving one
    // more part that reads as 0.
    pos = i < v.size() ? i + 1 : v.size() + 1;
    return n;
}
}  // namespace

int compareVersions(std::string_view a, std::string_view b) {
    std::size_t pa = 0, pb = 0;
    while (pa <= a.size() || pb <= b.size()) {
        // A finished text supplies 0, so "1.2" equals "1.2.0", while "1.10" ranks above "1.9".
        const std::int64_t x = pa <= a.size() ? nextPart(a, pa) : 0;
        const std::int64_t y = pb <= b.size() ? nextPart(b, pb) : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Open by default: a missing list or entry gives true, and the first entry with the id decides.
bool functionStateIn(const engine::Dictionary* functionList, int id, std::string_view appVersion) {
    if (!functionList || !functionList->has("function_list")) return true;
    for (const engine::Dictionary* entry : functionList->list("function_list")) {
        if (entry->u8("function_id") != id) continue;
        return entry->u8("function_status") == kFunctionOpen &&
               compareVersions(appVersion, entry->text("version")) >= 0;
    }
    return true;
}
