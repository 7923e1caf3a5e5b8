/*
 * Builds a new text dictionary on each call from one of two entry lists. The editions differ only
 * in the list they hand to the shared builder; the base class stands for no edition and builds
 * nothing.
 */
#include "text/Language.h"

#include "engine/core/Log.h"
#include "text/TextTables.h"

namespace {

// Inserts every entry in order; a key met again replaces its earlier text.
engine::Dictionary* buildDictionary(std::span<const text::TextEntry> entries) {
    auto* texts = engine::Dictionary::create();
    for (const auto& entry : entries) texts->set(entry.key, engine::box(entry.text));
    return texts;
}

}  // namespace

engine::Dictionary* Language::getLanguage() { return nullptr; }

engine::Dictionary* LanguageCN::getLanguage() {
    engine::logLine("LanguageCN::getLanguage--->>");
    return buildDictionary(text::simplifiedTexts());
}

engine::Dictionary* LanguageTW::getLanguage() {
    engine::logLine("LanguageTW::getLanguage--->>");
    return buildDictionary(text::traditionalTexts());
}
