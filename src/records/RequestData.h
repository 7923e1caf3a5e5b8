#pragma once
// Hands one parsed account-service answer to the observers of its success notification. It
// refers to the answer without copying it and is valid only while the notification is being
// delivered: an observer copies what it keeps.

#include <json/json.h>

#include "engine/core/Object.h"

class RequestData : public engine::Make<RequestData> {
public:
    const Json::Value* jsonValue = nullptr;

    bool init(const Json::Value& answer) {
        jsonValue = &answer;
        return true;
    }
    const Json::Value& answer() const {
        static const Json::Value null;
        return jsonValue ? *jsonValue : null;
    }
};
