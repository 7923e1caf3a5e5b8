#pragma once
// The locale code of the edition ("zh-Hans" or "zh-Hant").

#include <string>

class Local {
public:
    /// Created on the first call, after the text lookup exists.
    static Local* getInstance();
    /// Sets the locale code from the lookup's edition.
    void initWithLanguage();
    const std::string& localeCode() const { return localeCode_; }

private:
    std::string localeCode_;
};
