#pragma once
// Fills a printf-style pattern from the text tables ("经验%d/%d", "%s\n用时%d小时") with its
// arguments in the order of the conversions. The pattern is data, so nothing here hands it
// to the C library: each conversion takes the next argument, outside text only ever enters
// through %s, and a conversion without an argument of its kind cannot misread memory.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace text {

/// One argument: an integer, a real number or a text.
class FormatArg {
public:
    template <class T>
    requires std::is_integral_v<T> FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(std::string_view v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}
    FormatArg(const std::string& v) : value_(std::string_view(v)) {}

    const std::variant<std::int64_t, double, std::string_view>& value() const { return value_; }

private:
    std::variant<std::int64_t, double, std::string_view> value_;
};

/// Supports %d %i %u %ld %lld %x %X %f %s %c and %%, with the flags "-", "0", "+" and " ",
/// a width and a precision. An integer conversion given a text reads the text's number (0
/// when it has none); %s given a number writes it in decimal; a conversion past the last
/// argument writes nothing; an unknown conversion is copied as it stands.
std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// The longest prefix of `text` of at most `maxBytes` bytes that ends on a whole UTF-8
/// character. A text that fits is kept as it is, even one that ends in a character cut short.
std::string_view cutUtf8ToBytes(std::string_view text, std::size_t maxBytes);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatList(pattern, {FormatArg(args)...});
}

}  // namespace text
