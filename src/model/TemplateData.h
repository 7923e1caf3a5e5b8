#pragma once
// One game-data template ("item", "rollcake", "gamefunction", ...): its type name, its parsed
// document and the stored record it came from.

#include <json/json.h>

#include <cstdint>
#include <string>

#include "engine/core/Value.h"

class TemplateData : public engine::Make<TemplateData> {
public:
    engine::Dictionary* getData() const { return data_.get(); }
    void setData(engine::Dictionary* record) { data_ = record; }
    const std::string& getType() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    const Json::Value& getJson() const { return json_; }
    Json::Value& getJson() { return json_; }
    void setJson(const Json::Value& document) { json_ = document; }

    /// Fills the document from the record's "json" text (comments allowed). A record without
    /// one, or with a text that does not parse, leaves the document null and gives false.
    bool jieXiJson();

private:
    engine::Ref<engine::Dictionary> data_;
    std::string type_;
    Json::Value json_;
};

/// The first row of a template that is an array of rows whose "id" reads as `id` (a number or
/// its decimal text), or null.
const Json::Value* templateRowById(const Json::Value& rows, std::int64_t id);
/// The text a template that maps ids written in decimal to texts gives `id` (the "item"
/// template maps item ids to names); empty when it names no such id.
std::string templateTextById(const Json::Value& map, std::int64_t id);
