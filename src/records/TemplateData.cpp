/*
 * Parses a template's stored text into a JSON document and looks up rows and names in it by
 * numeric id. Lookups take either an array of rows or an object keyed by the decimal id, and end
 * in null or a fallback text when nothing fits. Row pointers point into the document, so they must
 * not be used after it is replaced or destroyed.
 */
#include "records/TemplateData.h"

#include "engine/core/Log.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"

bool TemplateData::jieXiJson() {
    json_ = Json::Value();
    if (!data_) return false;
    auto* text = dynamic_cast<JsonData*>(data_->get("json"));
    if (!text) return false;
    if (json::parse(text->jsonText, json_)) return true;
    engine::logf("模板 %s 解析失败", type_.c_str());
    return false;
}

const Json::Value* templateRowById(const Json::Value& rows, std::int64_t id) {
    if (!rows.isArray()) return nullptr;
    for (const Json::Value& row : rows) {
        if (json::maybeNumberOf(json::member(row, "id")) == id) return &row;
    }
    return nullptr;
}

std::string templateTextById(const Json::Value& map, std::int64_t id) { return json::text(map, std::to_string(id)); }

const Json::Value* templateRow(const Json::Value& document, std::int64_t id) {
    if (document.isArray()) return templateRowById(document, id);
    if (!document.isObject()) return nullptr;
    // A member that reads as null counts as a missing row.
    const Json::Value& row = json::member(document, std::to_string(id));
    return row.isNull() ? nullptr : &row;
}

const Json::Value* templateRow(const TemplateData* tmpl, std::int64_t id) {
    return tmpl ? templateRow(tmpl->getJson(), id) : nullptr;
}

std::string templateName(const Json::Value& document, std::int64_t id, std::string_view field,
                         std::optional<std::string> fallback) {
    std::string name;
    if (const Json::Value* row = templateRow(document, id)) {
        // For id 5, {"5": {"name": "Sword"}} gives the field's text, while {"5": "Sword"} gives
        // the value itself.
        name = row->isObject() ? json::text(*row, field) : json::textOf(*row);
    }
    if (!name.empty()) return name;
    return fallback ? std::move(*fallback) : std::to_string(id);
}

std::string templateName(const TemplateData* tmpl, std::int64_t id, std::string_view field,
                         std::optional<std::string> fallback) {
    // Being a const lvalue of the same type, `none` lets the conditional bind by reference instead
    // of copying the document.
    static const Json::Value none;
    return templateName(tmpl ? tmpl->getJson() : none, id, field, std::move(fallback));
}
