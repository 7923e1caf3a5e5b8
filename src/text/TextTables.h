#pragma once
// The two editions' texts in the order the tables insert them. Both lists are generated at
// build time from texts.tsv; they hold the same keys in the same order, and a key that the
// file lists twice appears twice (the later text is the one a lookup sees).

#include <span>

namespace text {

struct TextEntry {
    const char* key;
    const char* text;
};

std::span<const TextEntry> simplifiedTexts();
std::span<const TextEntry> traditionalTexts();

}  // namespace text
