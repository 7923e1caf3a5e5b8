#pragma once
// A holder of one JSON document as text: the "json" field of account and template records and
// of every row the store reads back.

#include <string>

#include "engine/core/Object.h"

class JsonData : public engine::Make<JsonData> {
public:
    std::string jsonText;

    using Make::init;
    bool init(std::string text) {
        jsonText = std::move(text);
        return true;
    }
};
