#pragma once
// Test stand-in for the text lookup: a few keys of the simplified table.
#include <string>
class LanguageManage {
public:
    static LanguageManage* getInstance();
    std::string getString(const std::string& key);
};
