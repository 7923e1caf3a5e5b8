#pragma once
// The text tables: each edition builds the dictionary of all its texts, key -> string box.

#include "engine/core/Object.h"
#include "engine/core/Value.h"

/// Base of the two tables; it has no texts of its own.
class Language : public engine::Make<Language> {
public:
    /// A new dictionary of every text of the edition, handed to the release pool; the
    /// caller keeps it. The base has none and yields null.
    virtual engine::Dictionary* getLanguage();
};

/// Simplified Chinese.
class LanguageCN : public engine::Make<LanguageCN, Language> {
public:
    engine::Dictionary* getLanguage() override;
};

/// Traditional Chinese.
class LanguageTW : public engine::Make<LanguageTW, Language> {
public:
    engine::Dictionary* getLanguage() override;
};
