#pragma once
// The account record the screens build, keep and store: string boxes "username", "passwd",
// "autologin", "nowServer", "time" and a JsonData "json" with the account's server list.

#include <json/json.h>

#include <string>

#include "engine/core/Value.h"

class UserinfoModel;
class UserTable;

namespace account {

/// A fresh record; `servers` is the server list (written as JSON text when it has elements,
/// an empty text otherwise).
engine::Dictionary* makeAccountRecord(const std::string& username, const std::string& password, bool autoLogin,
                                      const Json::Value& servers);
/// Puts the server list under "json" of an existing record, as makeAccountRecord does.
void setServers(engine::Dictionary& record, const Json::Value& servers);

/// Makes the record the logged-in account and saves it. The store keeps the password, sealed,
/// only for an account marked for automatic login; the model keeps it in memory for this run.
void keepAccount(UserinfoModel& user, UserTable& table, engine::Dictionary* record);

/// The record's entries for the diagnostic log: the password left out, the server records
/// (which hold the game login's hash codes) by size only.
std::string describeForLog(const engine::Dictionary& record);

}  // namespace account
