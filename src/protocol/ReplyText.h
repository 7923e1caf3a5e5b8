#pragma once
// Small text functions of the reply processors: replacing every occurrence of a text and the
// decimal text of a number.

#include <cstdint>
#include <string>
#include <string_view>

/// Replaces every `from` in `text` by `to`, left to right, in place. The search goes on after
/// the inserted text, so what it inserted is never searched again ("x" -> "xx" ends). An
/// empty `from` changes nothing.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

/// The decimal text of a number, as "%lld" writes it. Narrower values widen by their own
/// signedness first (an unsigned byte 200 is "200", a signed 16-bit -1 is "-1").
std::string longLongToString(long long value);
