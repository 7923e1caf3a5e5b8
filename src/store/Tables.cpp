/*
 * Maps dictionaries to rows of three tables and back, through the DataBase given to each init.
 * That init must come first, because the queries use db_ without checking it. Reads build a
 * Dictionary from each row; writes bind the record's fields by position, so the order of values
 * must match the placeholders. Accounts and templates are added by looking for an existing row
 * inside a transaction and then updating or inserting, and passwords pass through the PasswordBox
 * in both directions.
 */
#include "store/Tables.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "records/JsonData.h"
#include "records/LanguageCode.h"
#include "records/Texts.h"

using engine::Array;
using engine::Dictionary;

// A JsonData hands over its raw text; anything else, a null field included, goes to
// engine::textOf.
std::string jsonTextOf(engine::Object* field) {
    if (auto* j = dynamic_cast<JsonData*>(field)) return j->jsonText;
    return engine::textOf(field);
}

namespace {
// Asked again for every statement, so templates are read and written under the edition in force at
// that moment.
std::string currentLang() { return getLanguageCode(texts::edition()); }

Dictionary* firstOf(Array* rows) { return rows ? rows->atAs<Dictionary>(0) : nullptr; }
}  // namespace

bool Table::attach(DataBase* db, std::string name, const std::string& createStatement) {
    db_ = db;
    tableName_ = std::move(name);
    if (db_ && !db_->isExisted_Table(tableName_)) db_->createTable(tableName_, createStatement);
    return true;  // a table that cannot be made leaves its operations failing, logged
}

// ---- userTable ---------------------------------------------------------------------------

bool UserTable::init(DataBase* db, std::shared_ptr<const PasswordBox> box) {
    box_ = std::move(box);
    return attach(db, "userTable",
                  "CREATE TABLE IF NOT EXISTS userTable ("
                  "username text NOT NULL, passwd text NOT NULL, autologin integer DEFAULT 1, "
                  "json text DEFAULT NULL, nowServer text DEFAULT NULL, "
                  "time timestamp NOT NULL DEFAULT '0000-00-00 00:00:00')");
}

// Without a box no password can be opened, so every row then counts as lost.
Dictionary* UserTable::readUser(const SqlRow& row) const {
    Dictionary* d = DataBase::loadRecord(row);
    std::optional<std::string> clear;
    if (box_) clear = box_->open(row.text("passwd"));
    // A row whose password cannot be opened (the key was lost) keeps its name but no password.
    d->set("passwd", engine::box(clear.value_or(std::string())));
    // The mark separates a password that would not open from one saved as empty: an account with
    // autologin 0 reads back an empty password and no mark.
    if (!clear) d->set("passwdLost", engine::box("1"));
    return d;
}

// Gives the six values in the column order that both the INSERT and the UPDATE of this table use;
// a change here must be made in both statements.
SqlValues UserTable::userValues(Dictionary* record) const {
    // A record that doesn't say counts as 1, like the column's default, and so keeps its password.
    const auto autologin = record->maybeNumber("autologin").value_or(1);
    // Only an account marked for automatic login keeps its password on disk; the others keep
    // it in memory for this run alone.
    const std::string clear = autologin == 1 ? record->text("passwd") : std::string();
    // Stays null when the record has no json, so the column holds no value rather than an empty
    // text.
    SqlValue json = nullptr;
    if (record->has("json")) json = jsonTextOf(record->get("json"));
    return {record->text("username"),  box_ ? box_->seal(clear) : std::string(), autologin, json,
            record->text("nowServer"), record->maybeNumber("time").value_or(0)};
}

Dictionary* UserTable::getLastLoginAccountsIsAuto() {
    // The cast matters for rows that still hold the column's default text: it becomes 0 and sorts
    // as oldest, whereas SQLite would otherwise rank a text above every integer. rowid decides
    // between rows stamped in the same second. There is no LIMIT, because the newest row may be
    // one whose password is lost.
    Array* rows = db_->searchByAnalysis(
        tableName_, "SELECT * FROM userTable WHERE autologin = 1 ORDER BY CAST(time AS INTEGER) DESC, rowid DESC", {},
        [this](const SqlRow& r) { return readUser(r); });
    if (!rows) return nullptr;
    for (auto& row : *rows) {
        auto* d = static_cast<Dictionary*>(row.get());
        if (!d->has("passwdLost")) return d;
    }
    return nullptr;
}

// One row is enough here, since a row with a lost password is returned too, with its mark.
Dictionary* UserTable::getlastLogin() {
    return firstOf(db_->searchByAnalysis(
        tableName_, "SELECT * FROM userTable ORDER BY CAST(time AS INTEGER) DESC, rowid DESC LIMIT 1", {},
        [this](const SqlRow& r) { return readUser(r); }));
}

Dictionary* UserTable::getAccountByUserName(const std::string& username) {
    return firstOf(db_->searchByAnalysis(tableName_, "SELECT * FROM userTable WHERE username = ? LIMIT 1", {username},
                                         [this](const SqlRow& r) { return readUser(r); }));
}

// Refuses to write without a usable box, because seal would then return an empty text and replace
// the password already stored.
bool UserTable::upUser(Dictionary* record) {
    if (!record || !box_ || !box_->usable()) {
        engine::logf("%s 更新记录失败，错误码:%d ，错误原因:%s\n", tableName_.c_str(), -1, "no record or no store key");
        return false;
    }
    SqlValues values = userValues(record);
    // The seventh value fills the WHERE clause. It is the same name that the SET part writes, so
    // this method cannot rename an account.
    values.push_back(record->text("username"));
    return db_->upDataToTable(tableName_,
                              "UPDATE userTable SET username = ?, passwd = ?, autologin = ?, json = ?, nowServer = ?, "
                              "time = ? WHERE username = ?",
                              values);
}

bool UserTable::addUser(Dictionary* record) {
    if (!record) return false;
    // Written into the caller's own record, as text, before the key is checked; userValues reads
    // it back as a number.
    record->set("time", engine::box(std::to_string(engine::Clock::shared().wallSeconds())));
    if (!box_ || !box_->usable()) {
        engine::logf("%s插入记录失败，错误码:%d，错误原因:%s", tableName_.c_str(), -1, "no store key");
        return false;
    }
    bool ok = false;
    // The table has no unique constraint on username, so this lookup before the write is what
    // keeps one row per name. Both steps share a transaction, and the result is handed to it as
    // well as to the caller.
    db_->transaction([&] {
        if (getAccountByUserName(record->text("username"))) {
            ok = upUser(record);
        } else {
            ok = db_->insertDataToTable(
                tableName_,
                "INSERT INTO userTable (username, passwd, autologin, json, nowServer, time) VALUES (?, ?, ?, ?, ?, ?)",
                userValues(record));
        }
        return ok;
    });
    return ok;
}

// Includes rows whose password is lost, and promises no order, as the query names none.
Array* UserTable::getAllUser() {
    return db_->searchByAnalysis(tableName_, "SELECT * FROM userTable", {},
                                 [this](const SqlRow& r) { return readUser(r); });
}

// ---- templateTable1 ----------------------------------------------------------------------

bool DataTemplatesTable::init(DataBase* db) {
    return attach(db, "templateTable1",
                  "CREATE TABLE IF NOT EXISTS templateTable1 (version text NOT NULL, type text NOT NULL, "
                  "json text NOT NULL, serve text NOT NULL, lang text NOT NULL)");
}

Dictionary* DataTemplatesTable::getTmplate(const std::string& type, const std::string& version,
                                           const std::string& serve) {
    return firstOf(db_->search(
        tableName_, "SELECT * FROM templateTable1 WHERE version = ? AND type = ? AND serve = ? AND lang = ? LIMIT 1",
        {version, type, serve, currentLang()}));
}

bool DataTemplatesTable::upTmplate(Dictionary* record) {
    if (!record) return false;
    const std::string version = record->text("version"), type = record->text("type"), serve = record->text("serve");
    // The first four values fill SET and the last four the WHERE clause. Since version, type and
    // serve are set to the very values they are matched by, only json changes; lang is matched but
    // not written.
    return db_->upDataToTable(
        tableName_,
        "UPDATE templateTable1 SET version = ?, type = ?, json = ?, serve = ? "
        "WHERE version = ? AND type = ? AND serve = ? AND lang = ?",
        {version, type, jsonTextOf(record->get("json")), serve, version, type, serve, currentLang()});
}

bool DataTemplatesTable::addTmplate(Dictionary* record) {
    if (!record) return false;
    bool ok = false;
    // As with accounts, nothing in the table's definition forbids duplicates, so the lookup
    // decides between update and insert. It searches the current edition only: the same template
    // stored under another edition doesn't count and a new row is added.
    db_->transaction([&] {
        if (getTmplate(record->text("type"), record->text("version"), record->text("serve"))) {
            ok = upTmplate(record);
        } else {
            ok = db_->insertDataToTable(
                tableName_, "INSERT INTO templateTable1 (version, type, json, serve, lang) VALUES (?, ?, ?, ?, ?)",
                {record->text("version"), record->text("type"), jsonTextOf(record->get("json")), record->text("serve"),
                 currentLang()});
        }
        return ok;
    });
    return ok;
}

void DataTemplatesTable::getTmplate(const std::string& type) {
    Array* rows =
        db_->search(tableName_, "SELECT version, type, serve FROM templateTable1 WHERE lang = ?", {currentLang()});
    if (!rows) return;
    for (auto& row : *rows) {
        auto* d = static_cast<Dictionary*>(row.get());
        engine::logf("模板 %s 版本 %s 服务器 %s", d->text("type").c_str(), d->text("version").c_str(),
                     d->text("serve").c_str());
    }
}

// ---- emailTable2 -------------------------------------------------------------------------

bool EmailTable::init(DataBase* db) {
    // AUTOINCREMENT never hands out an id again after its row is deleted, so an old id cannot come
    // to mean a newer notice.
    return attach(db, "emailTable2",
                  "CREATE TABLE IF NOT EXISTS emailTable2 (id integer PRIMARY KEY AUTOINCREMENT NOT NULL, "
                  "nickname text NOT NULL, message text NOT NULL, type text NOT NULL, time text NOT NULL)");
}

// id and time become integer boxes, with 0 for a text that is not a number; type stays a string
// box although addEmail writes it from a number. A null column reads as an empty text.
Dictionary* EmailTable::loadEMAILRecord(const SqlRow& row) {
    Dictionary* d = Dictionary::create();
    for (std::size_t i = 0; i < row.names.size(); ++i) {
        const std::string& name = row.names[i];
        std::string text = row.values[i].value_or(std::string());
        if (name == "json") d->set(name, JsonData::create(std::move(text)));
        else if (name == "id" || name == "time")
            d->set(name, engine::boxInt(static_cast<int>(engine::parseInteger(text).value_or(0))));
        else d->set(name, engine::box(std::move(text)));
    }
    return d;
}

Array* EmailTable::getAllEmail(const std::string& nickname) {
    return db_->searchByAnalysis(tableName_, "SELECT * FROM emailTable2 WHERE nickname = ? ORDER BY id ASC", {nickname},
                                 &EmailTable::loadEMAILRecord);
}

// The id is left to the database and is not written back into the record. type and time are turned
// into text to suit their columns.
bool EmailTable::addEmail(Dictionary* record) {
    if (!record) return false;
    return db_->insertDataToTable(tableName_,
                                  "INSERT INTO emailTable2 (nickname, message, type, time) VALUES (?, ?, ?, ?)",
                                  {record->text("nickname"), record->text("message"),
                                   std::to_string(record->number("type")), std::to_string(record->number("time"))});
}

// Works on a record that carries its id, such as one from getAllEmail; one just passed to addEmail
// has not gained it.
bool EmailTable::deletEmail(Dictionary* record) {
    if (!record) return false;
    return db_->deletDataToTable(tableName_, "DELETE FROM emailTable2 WHERE id = ?", {record->number("id")});
}
