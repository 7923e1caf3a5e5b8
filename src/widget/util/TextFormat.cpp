#include "widget/util/TextFormat.h"

#include <cstdio>

#include "text/TextFormat.h"

std::size_t utf8CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;  // continuation byte
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    if (lead < 0xFC) return 5;
    if (lead < 0xFE) return 6;
    return 0;
}

namespace {

// Walks the characters of `text`, calling `visit(begin, length)` for each; the last
// character may be shorter than its lead byte announces. Stops at the first byte that
// cannot start a character, and never goes past the end.
template <class Visit>
void walkUtf8(std::string_view text, Visit visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t len = utf8CharLength(static_cast<unsigned char>(text[at]));
        if (len == 0) return;
        if (len > text.size() - at) len = text.size() - at;
        if (!visit(at, len)) return;
        at += len;
    }
}

}  // namespace

std::string formatTextV(const char* format, va_list args) {
    char buffer[kFormattedTextLimit + 1];
    va_list copy;
    va_copy(copy, args);
    int written = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (written < 0) return {};
    std::string_view out(buffer, static_cast<std::size_t>(written) < kFormattedTextLimit
                                     ? static_cast<std::size_t>(written)
                                     : kFormattedTextLimit);
    if (static_cast<std::size_t>(written) > kFormattedTextLimit) {
        // The output went on beyond the buffer: cut at the last whole character. The byte
        // after the buffer's end decides whether the character at the cut was whole.
        std::string full(static_cast<std::size_t>(written) + 1, '\0');
        va_list again;
        va_copy(again, args);
        std::vsnprintf(full.data(), full.size(), format, again);
        va_end(again);
        full.resize(static_cast<std::size_t>(written));
        return std::string(text::cutUtf8ToBytes(full, kFormattedTextLimit));
    }
    return std::string(out);
}

std::string GHRegex::PIStringFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = formatTextV(format, args);
    va_end(args);
    return out;
}

std::string GameStringFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = formatTextV(format, args);
    va_end(args);
    return out;
}

std::size_t GHRegex::lengthOfStringUTF8(std::string_view text) {
    std::size_t count = 0;
    walkUtf8(text, [&](std::size_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string GHRegex::substrWithStringUTF8(std::string_view text, std::size_t start, std::size_t count) {
    std::string out;
    if (count == 0) return out;
    std::size_t index = 0;
    walkUtf8(text, [&](std::size_t at, std::size_t len) {
        if (index++ >= start) {
            out.append(text.substr(at, len));
            if (--count == 0) return false;
        }
        return true;
    });
    return out;
}

std::string firstCharsUTF8(std::string_view text, std::size_t maxChars) {
    return GHRegex::substrWithStringUTF8(text, 0, maxChars);
}

std::string shortenUTF8(std::string_view text, std::size_t maxChars) {
    if (GHRegex::lengthOfStringUTF8(text) <= maxChars) return std::string(text);
    if (maxChars == 0) return {};
    return firstCharsUTF8(text, maxChars - 1) + "…";
}
