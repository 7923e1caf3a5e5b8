#pragma once
// One game-data template ("item", "rollcake", "gamefunction", ...): its type name, its parsed
// document and the stored record it came from.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

/// The name a Part gives a row that a template lacks, where it asks for one.
inline constexpr const char* kUnknownName = "未知";

/// The row of id `id` in a template: an array of rows whose "id" reads as `id`, or an object
/// keyed by the id in decimal (whose values are rows or plain texts). Null when the template
/// is missing (null), is of another shape, or has no such row: never a read of nothing.
const Json::Value* templateRow(const Json::Value& document, std::int64_t id);
const Json::Value* templateRow(const TemplateData* tmpl, std::int64_t id);
/// The name of the row of id `id`: the row itself when it is a text or a number, else its text under
/// `field`; when there is none (no template, no row, an empty text) `fallback`, and without a
/// fallback the id in decimal.
std::string templateName(const Json::Value& document, std::int64_t id, std::string_view field = "name",
                         std::optional<std::string> fallback = std::nullopt);
std::string templateName(const TemplateData* tmpl, std::int64_t id, std::string_view field = "name",
                         std::optional<std::string> fallback = std::nullopt);
