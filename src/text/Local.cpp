/*
 * Derives the locale code once from the text lookup's edition, creating that lookup if nothing has
 * asked for it yet.
 */
#include "text/Local.h"

#include "text/LanguageManage.h"

Local* Local::getInstance() {
    static Local* shared = [] {
        auto* local = new Local();  // lives until the process ends
        local->initWithLanguage();
        return local;
    }();
    return shared;
}

void Local::initWithLanguage() { localeCode_ = LanguageManage::getInstance()->isTraditional() ? "zh-Hant" : "zh-Hans"; }
