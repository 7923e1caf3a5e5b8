/*
 * Serves texts by key from one dictionary chosen at start. The language source and the address
 * override live outside the object, so both can be set before it exists. getInstance creates the
 * lookup once and runs initLanguageManage, which asks the source and installs the matching
 * dictionary; a source set later counts only if that method runs again, while the override is read
 * on each lookup.
 */
#include "text/LanguageManage.h"

#include "engine/core/Log.h"
#include "text/Language.h"

namespace {

std::function<int()>& hostLanguage() {
    static std::function<int()> source;
    return source;
}

std::string& accountUrlOverride() {
    static std::string url;
    return url;
}

}  // namespace

LanguageManage* LanguageManage::getInstance() {
    static LanguageManage* shared = [] {
        auto* lookup = create();
        lookup->retain();  // outlives the release pool; never released
        lookup->initLanguageManage();
        return lookup;
    }();
    return shared;
}

void LanguageManage::setHostLanguageSource(std::function<int()> source) { hostLanguage() = std::move(source); }

void LanguageManage::setAccountUrlOverride(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    accountUrlOverride() = std::move(url);
}

void LanguageManage::initLanguageManage() {
    const auto& source = hostLanguage();
    const int answer = source ? source() : 0;
    // The raw answer is stored unchecked. With 7, for example, isTraditional() is false and the
    // simplified table is loaded, without the log line that 0 gets.
    setlanguage(static_cast<language_type>(answer));

    // The table object is only needed to build the dictionary; the pool takes it away.
    Language* table = nullptr;
    if (answer == static_cast<int>(language_type::traditional)) {
        engine::logLine("------>>>繁体");
        table = LanguageTW::create();
    } else {
        if (answer == static_cast<int>(language_type::simplified)) engine::logLine("------>>>简体");
        table = LanguageCN::create();
    }
    setlanguageDic(table->getLanguage());
}

const char* LanguageManage::getString(std::string_view key) const {
    // Tested before the dictionary, so the override works even when none is loaded.
    if (key == kAccountUrlKey && !accountUrlOverride().empty()) return accountUrlOverride().c_str();
    if (languageDic_) {
        // A value that is not a string box counts as missing.
        if (auto* text = dynamic_cast<engine::CocoData<std::string>*>(languageDic_->get(key))) {
            return text->value.c_str();
        }
    }
    engine::logf("LanguageManage::getString -- key: %s  不存在 ", std::string(key).c_str());
    return kMissingText;
}

void LanguageManage::setlanguageDic(engine::Dictionary* texts) {
    if (texts == languageDic_.get()) return;
    languageDic_ = texts;
}

void LanguageManage::set_G_UserInfo(int id, std::string name, int level) {
    userId_ = id;
    userName_ = std::move(name);
    userLevel_ = level;
}
