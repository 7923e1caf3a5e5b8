/*
 * Answers text lookups from a small fixed table, so that code under test gets known words; a key
 * that isn't in the table gives a row of dots.
 */
#include "text/LanguageManage.h"

#include <map>

LanguageManage* LanguageManage::getInstance() {
    static LanguageManage instance;
    return &instance;
}

std::string LanguageManage::getString(const std::string& key) {
    static const std::map<std::string, std::string> texts = {
        {"dan_ge_wan", "万"}, {"dan_ge_yi", "亿"},
        {"HSQJ_STM_BAI_LONG_MA", "白龙马"}, {"HSQJ_STM_TANG_SENG", "唐僧"},
        {"BA_BU_TIAN_LONG_MA", "八部天龙马"}, {"GONG_DE_FU", "功德佛"},
        {"button_quxiao", "取消"}, {"button_jixu", "继续"}, {"button_quereng", "确认"},
    };
    auto it = texts.find(key);
    return it == texts.end() ? "..............." : it->second;
}
