/*
 * Builds account records, hands them to the model and the table, and describes them for the log.
 * Values are boxed as strings, even the automatic login flag, except the server list, which
 * setServers wraps in a JsonData for new and existing records alike.
 */
#include "account/screens/AccountRecord.h"

#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "store/Tables.h"

namespace account {

void setServers(engine::Dictionary& record, const Json::Value& servers) {
    // Null, a non-array and an empty array all end up as empty text, not as "[]".
    const bool any = servers.isArray() && !servers.empty();
    record.set("json", JsonData::create(any ? json::styled(servers) : std::string()));
}

engine::Dictionary* makeAccountRecord(const std::string& username, const std::string& password, bool autoLogin,
                                      const Json::Value& servers) {
    auto* record = engine::Dictionary::create();
    record->set("username", engine::box(username));
    record->set("passwd", engine::box(password));
    record->set("nowServer", engine::box(""));
    record->set("autologin", engine::box(autoLogin ? "1" : "0"));
    setServers(*record, servers);
    return record;
}

void keepAccount(UserinfoModel& user, UserTable& table, engine::Dictionary* record) {
    // A null record leaves both the current account and the table untouched.
    if (!record) return;
    user.setAccountinfo(record);
    table.addUser(record);
}

std::string describeForLog(const engine::Dictionary& record) {
    std::string text;
    for (const auto& [key, value] : record.items()) {
        if (key == "passwd") continue;
        if (!text.empty()) text += ", ";
        // The server records carry the game login's hash codes: only their size is logged.
        const bool servers = key == "json" || key == "nowServer";
        // A nowServer text of 120 bytes is logged as "nowServer=(120 bytes)".
        text +=
            key + "=" +
            (servers ? "(" + std::to_string(jsonTextOf(value.get()).size()) + " bytes)" : engine::textOf(value.get()));
    }
    return text;
}

}  // namespace account
