#pragma once
// A holder of one JSON document as text: the "json" field of account and template records and
// of every row the store reads back. It reads as its text through the dictionary readers, so
// `record->text("json")` gives the document.

#include <string>

#include "engine/core/Value.h"

class JsonData : public engine::Make<JsonData, engine::ValueBox> {
public:
    std::string jsonText;

    bool init() { return true; }
    bool init(std::string text) {
        jsonText = std::move(text);
        return true;
    }
    std::optional<std::string> asText() const override { return jsonText; }
};
