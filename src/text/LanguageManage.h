#pragma once
// The text lookup: every visible text that is not a fixed literal is fetched here by key,
// in the edition the host's language chose at start. It also keeps a few values of the
// logged-in player for screens that have no other way to reach them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

/// The edition. The host may answer other values: they are stored as they came and read
/// as simplified.
enum class language_type : std::int32_t {
    simplified = 0,
    traditional = 1,
};

class LanguageManage : public engine::Make<LanguageManage> {
public:
    /// What a lookup of a key that no table holds yields.
    static constexpr const char* kMissingText = "...............";
    /// The key of the account service's base address.
    static constexpr std::string_view kAccountUrlKey = "web_api_url";

    /// The process-wide lookup, created on the first call, which asks the host once.
    static LanguageManage* getInstance();

    /// Where the host's language comes from (0 simplified, 1 traditional). The app or the
    /// Java bridge sets it before the first `getInstance()`; without it the lookup is
    /// simplified, as with a host that lacks the language method.
    static void setHostLanguageSource(std::function<int()> source);

    /// The account service's base address from the settings (`account.url`); it takes the
    /// place of the table's `web_api_url`. An empty text restores the table's address.
    /// Trailing slashes are dropped: request paths are appended with their own.
    static void setAccountUrlOverride(std::string url);

    /// Asks the host for the language and loads that edition's table.
    void initLanguageManage();

    /// The text of the key in the current edition, valid for as long as this lookup lives
    /// (the shared lookup lives until the process ends); `kMissingText` for an unknown key.
    const char* getString(std::string_view key) const;
    /// The same for a C text key; a null key is an unknown key.
    const char* getString(const char* key) const { return getString(std::string_view(key ? key : "")); }

    engine::Dictionary* getlanguageDic() const { return languageDic_.get(); }
    void setlanguageDic(engine::Dictionary* texts);
    language_type getlanguage() const { return language_; }
    void setlanguage(language_type language) { language_ = language; }
    bool isTraditional() const { return language_ == language_type::traditional; }

    /// The player's main role id, nickname and level, written on each player update.
    void set_G_UserInfo(int id, std::string name, int level);
    int get_G_UserID() const { return userId_; }
    std::string get_G_UserName() const { return userName_; }
    int get_G_UserLevel() const { return userLevel_; }

    /// The player's cross-server alliance level; 0 without an alliance or before it is known.
    int G_UnionLevel = 0;
    /// The player's ingots as the home hub last copied them from the user model; 0 until then.
    int G_Ingot = 0;

private:
    engine::Ref<engine::Dictionary> languageDic_;
    language_type language_ = language_type::simplified;
    int userId_ = 0;
    std::string userName_;
    int userLevel_ = 0;
};
