/*
 * Replaces text in place and prints numbers in decimal.
 */
#include "protocol/ReplyText.h"

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;  // nothing to find: searching for it would never end
    const std::size_t fromLength = from.size();
    const std::size_t toLength = to.size();
    // "a" to "aa" in "aba": found at 0, resumed at 2, found at 3, giving "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + toLength)) {
        text.replace(at, fromLength, to);
    }
}

std::string longLongToString(long long value) { return std::to_string(value); }
