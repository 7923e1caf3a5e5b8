#pragma once
// printf-style formatting into a text, and counting and cutting UTF-8 text by characters.
//
// Outside text (a reply's field, what the player typed) only ever goes in as a "%s" argument;
// the format attribute makes the compiler refuse a format that is not a literal. A pattern
// that comes from the text tables is filled with `text::format` instead.

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

/// The most bytes a formatted text may hold.
inline constexpr std::size_t kFormattedTextLimit = 1023;

/// Text helpers; the class has no instances.
class GHRegex {
public:
    GHRegex() = delete;

    /// The formatted text, at most `kFormattedTextLimit` bytes; longer output is cut at the
    /// last whole UTF-8 character that fits.
    static std::string PIStringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    /// The number of UTF-8 characters. A byte that cannot start a character ends the count;
    /// a last character cut short still counts as one.
    static std::size_t lengthOfStringUTF8(std::string_view text);

    /// The characters start ... start + count - 1 as a new text (fewer when the text is shorter).
    static std::string substrWithStringUTF8(std::string_view text, std::size_t start, std::size_t count);
};

/// The same as `GHRegex::PIStringFormat`.
std::string GameStringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The formatter behind both, for callers with a va_list of their own.
std::string formatTextV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

/// The byte length of the UTF-8 character whose first byte is `lead`; 0 when `lead` cannot
/// start a character (a continuation byte, 0xFE, 0xFF).
std::size_t utf8CharLength(unsigned char lead);

/// The first `maxChars` characters of `text`.
std::string firstCharsUTF8(std::string_view text, std::size_t maxChars);

/// `text` cut to `maxChars` characters, with "…" in place of the rest when anything was cut.
std::string shortenUTF8(std::string_view text, std::size_t maxChars);
