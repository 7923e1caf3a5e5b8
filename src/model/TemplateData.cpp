/*
 * Parses the text held by a stored record and finds rows or texts in parsed documents by numeric
 * id.
 */
#include "model/TemplateData.h"

#include "engine/core/Log.h"
#include "model/JsonData.h"
#include "model/JsonRead.h"

bool TemplateData::jieXiJson() {
    // Cleared first, so that a record without text does not keep the previous document.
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
        // The pointer leads into `rows` and lasts only while that document stays unchanged.
        if (json::maybeNumberOf(json::member(row, "id")) == id) return &row;
    }
    return nullptr;
}

std::string templateTextById(const Json::Value& map, std::int64_t id) {
    return json::text(map, std::to_string(id));
}
