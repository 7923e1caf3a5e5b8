#pragma once
// The three tables of the local store: saved accounts, game-data templates and mail notices.
// Records go in and come out as dictionaries keyed by column name.

#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "store/DataBase.h"
#include "store/PasswordBox.h"

class Table : public engine::Object {
public:
protected:
    bool attach(DataBase* db, std::string name, const std::string& createStatement);
    engine::Ref<DataBase> db_;
    std::string tableName_;
};

/// Saved accounts ("userTable"); one row per user name, the password sealed.
class UserTable : public engine::Make<UserTable, Table> {
public:
    bool init(DataBase* db, std::shared_ptr<const PasswordBox> box);

    /// The newest row with autologin 1 whose password can still be opened, or none.
    engine::Dictionary* getLastLoginAccountsIsAuto();
    /// The newest row, whatever its autologin, or none.
    engine::Dictionary* getlastLogin();
    engine::Dictionary* getAccountByUserName(const std::string& username);
    bool upUser(engine::Dictionary* record);
    /// Stamps "time" with now, then updates the user's row or inserts a new one.
    bool addUser(engine::Dictionary* record);
    engine::Array* getAllUser();

private:
    engine::Dictionary* readUser(const SqlRow& row) const;
    SqlValues userValues(engine::Dictionary* record) const;
    std::shared_ptr<const PasswordBox> box_;
};

/// Game-data templates ("templateTable1"), one row per version, type, serve and edition.
class DataTemplatesTable : public engine::Make<DataTemplatesTable, Table> {
public:
    bool init(DataBase* db);

    engine::Dictionary* getTmplate(const std::string& type, const std::string& version, const std::string& serve);
    bool upTmplate(engine::Dictionary* record);
    bool addTmplate(engine::Dictionary* record);
    /// Logs which templates of the current edition are stored.
    void getTmplate(const std::string& type);
};

/// Delayed notices for the mailbox ("emailTable2").
class EmailTable : public engine::Make<EmailTable, Table> {
public:
    bool init(DataBase* db);

    /// The player's notices in ascending id order, or none.
    engine::Array* getAllEmail(const std::string& nickname);
    bool addEmail(engine::Dictionary* record);
    bool deletEmail(engine::Dictionary* record);

    static engine::Dictionary* loadEMAILRecord(const SqlRow& row);
};

/// The text of a record's "json" field, whether a JsonData or a text box.
std::string jsonTextOf(engine::Object* field);
