#pragma once
// The edition's language code: the "area" of signed requests and the "lang" of stored
// templates.

#include <string>

/// 0 (simplified) "zh-cn", 1 (traditional) "zh-tw", anything else "zh_cn".
inline std::string getLanguageCode(int edition) {
    switch (edition) {
        case 0: return "zh-cn";
        case 1: return "zh-tw";
        default: return "zh_cn";
    }
}
