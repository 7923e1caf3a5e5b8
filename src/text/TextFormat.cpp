/*
 * Expands a printf-style pattern against a list of typed arguments. formatList copies plain text,
 * parses each directive into flags, width and precision, and takes the next argument in order.
 * Each argument knows its own type, so one that doesn't suit its conversion is converted by
 * asInteger or asReal instead of being misread. integerText and realText produce the digits, and
 * pad brings the result to its width. Arguments left over at the end are ignored.
 */
#include "text/TextFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Value.h"

namespace text {
namespace {

struct Directive {
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    int width = 0;
    // -1 means none was given, which differs from 0: a real then gets six decimals rather than
    // none.
    int precision = -1;
};

// Reals lose their fraction towards zero, so -2.9 gives -2; a text that is no number gives 0.
std::int64_t asInteger(const FormatArg& arg) {
    const auto& v = arg.value();
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) {
        // A real beyond the integer range (or not a number) would be undefined to convert.
        if (std::isnan(*d)) return 0;
        // As a double this constant rounds up to 2^63, already one past the largest integer, so
        // the test must include equality.
        if (*d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        if (*d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(*d);
    }
    return engine::parseInteger(std::get<std::string_view>(v)).value_or(0);
}

double asReal(const FormatArg& arg) {
    const auto& v = arg.value();
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v)) return *d;
    const auto text = std::get<std::string_view>(v);
    // Reads the longest numeric start, so "3.5kg" gives 3.5; with no number there, out keeps its
    // 0.
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// A precision on %s counts bytes, as printf does, but never splits a UTF-8 character.
std::string_view cutText(std::string_view text, int precision) {
    return precision < 0 ? text : cutUtf8ToBytes(text, static_cast<std::size_t>(precision));
}

// Width counts bytes, so a Chinese character of three UTF-8 bytes uses up three of it. Left
// alignment wins over zero fill. With width 6 and the zero flag, "-42" becomes "-00042".
void pad(std::string& out, std::string_view body, const Directive& directive, bool numeric) {
    const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
    if (body.size() >= width) {
        out += body;
        return;
    }
    const std::size_t fill = width - body.size();
    if (directive.left) {
        out += body;
        out.append(fill, ' ');
    } else if (directive.zero && numeric) {
        // Zeros go after the sign.
        std::size_t sign = (!body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' ')) ? 1 : 0;
        out += body.substr(0, sign);
        out.append(fill, '0');
        out += body.substr(sign);
    } else {
        out.append(fill, ' ');
        out += body;
    }
}

std::string integerText(std::int64_t value, const Directive& directive, char conversion) {
    std::string digits;
    if (conversion == 'x' || conversion == 'X') {
        char buffer[32];
        // A negative value prints as its 64-bit pattern: -1 gives sixteen f digits.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value), 16);
        digits.assign(buffer, end);
        if (conversion == 'X') {
            for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return digits;
    }
    if (conversion == 'u') {
        digits = std::to_string(static_cast<std::uint64_t>(value));
    } else {
        digits = std::to_string(value);
        if (value >= 0 && directive.plus) digits.insert(digits.begin(), '+');
        else if (value >= 0 && directive.space) digits.insert(digits.begin(), ' ');
    }
    // Precision is a least number of digits and the sign is not one of them: -42 with precision 5
    // has two digits, so three zeros go in after the sign, giving "-00042".
    if (directive.precision >= 0) {
        const std::size_t sign = (!digits.empty() && !std::isdigit(static_cast<unsigned char>(digits[0]))) ? 1 : 0;
        const std::size_t count = digits.size() - sign;
        if (count < static_cast<std::size_t>(directive.precision)) {
            digits.insert(sign, static_cast<std::size_t>(directive.precision) - count, '0');
        }
    }
    return digits;
}

std::string realText(double value, const Directive& directive) {
    char buffer[128];
    // The cap of 30 decimals leaves at least 97 of the buffer's 128 characters for the sign and
    // the whole part.
    const int precision = directive.precision >= 0 ? (directive.precision > 30 ? 30 : directive.precision) : 6;
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    std::string digits = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    if (value >= 0 && directive.plus) digits.insert(digits.begin(), '+');
    else if (value >= 0 && directive.space) digits.insert(digits.begin(), ' ');
    return digits;
}

// Digits past the limit are still skipped, or they would be taken for the conversion letter:
// "123456" yields 12345 and consumes all six. No digits yield 0, so "%.f" means no decimals.
int readNumber(std::string_view pattern, std::size_t& i) {
    int n = 0;
    while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
        if (n < 10000) n = n * 10 + (pattern[i] - '0');  // widths beyond this are nonsense
        ++i;
    }
    return n;
}

}  // namespace

std::string_view cutUtf8ToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Reading text[end] is in range because the text is longer than maxBytes. Two three-byte
    // characters cut to 4 bytes step back from 4 to 3, which keeps the first character whole.
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the lead byte of the character at the cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    auto next = args.begin();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        // Remembers the percent sign, so that a directive that can't be carried out is copied as
        // written.
        const std::size_t start = i++;
        if (i < pattern.size() && pattern[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Directive directive;
        // Only zeros before the first other digit are flags: "%05d" sets zero and width 5, while
        // in "%10d" the 1 ends this loop and the 0 belongs to the width.
        for (; i < pattern.size(); ++i) {
            const char f = pattern[i];
            if (f == '-') directive.left = true;
            else if (f == '0') directive.zero = true;
            else if (f == '+') directive.plus = true;
            else if (f == ' ') directive.space = true;
            else break;
        }
        directive.width = readNumber(pattern, i);
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            directive.precision = readNumber(pattern, i);
        }
        while (i < pattern.size() && (pattern[i] == 'l' || pattern[i] == 'h' || pattern[i] == 'z')) ++i;
        // The pattern ended inside a directive, as in "50%", so the rest is plain text.
        if (i >= pattern.size()) {
            out += pattern.substr(start);
            break;
        }
        const char conversion = pattern[i++];
        const bool known = conversion == 'd' || conversion == 'i' || conversion == 'u' || conversion == 'x' ||
                           conversion == 'X' || conversion == 'f' || conversion == 's' || conversion == 'c';
        // Takes no argument, so the directives after it still meet their own.
        if (!known) {
            out += pattern.substr(start, i - start);
            continue;
        }
        // The directive vanishes from the output, and the text after it is still copied.
        if (next == args.end()) continue;  // nothing to fill it with
        const FormatArg& arg = *next++;
        switch (conversion) {
            case 's': {
                // Declared outside the branch because body is only a view and must stay valid
                // until pad has copied it.
                std::string number;
                std::string_view body;
                if (auto* t = std::get_if<std::string_view>(&arg.value())) {
                    body = cutText(*t, directive.precision);
                } else {
                    // A number given to %s ignores the directive's precision: 2.5 prints as
                    // "2.500000".
                    Directive plain;
                    number = std::holds_alternative<double>(arg.value()) ? realText(asReal(arg), plain)
                                                                         : std::to_string(asInteger(arg));
                    body = number;
                }
                pad(out, body, directive, false);
                break;
            }
            case 'c': {
                const auto code = asInteger(arg);
                // Limited to ASCII, since a single byte from 0x80 up would be broken UTF-8; 0 also
                // turns into a question mark.
                const char ch = (code > 0 && code < 0x80) ? static_cast<char>(code) : '?';
                pad(out, std::string_view(&ch, 1), directive, false);
                break;
            }
            case 'f': pad(out, realText(asReal(arg), directive), directive, true); break;
            default:
                // As in printf, a precision switches zero fill off: "%05.3d" of 7 gives two spaces
                // and then "007".
                pad(out, integerText(asInteger(arg), directive, conversion), directive, directive.precision < 0);
                break;
        }
    }
    return out;
}

}  // namespace text
