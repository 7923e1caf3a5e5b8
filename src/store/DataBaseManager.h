#pragma once
// Opens the local database file at start and owns one object per table.

#include <filesystem>
#include <memory>
#include <string>

#include "store/Tables.h"

struct StoreOptions {
    std::filesystem::path directory = {};  // empty: the application's writable folder
    std::string fileName = "qav.db";
    /// Keep the password key in the desktop keyring when one runs (else a 0600 file beside
    /// the database).
    bool useKeyring = true;
};

class DataBaseManager : public engine::Make<DataBaseManager> {
public:
    /// Where the shared manager puts its file; call before the first `sharedDataBaseManager`.
    static void configure(StoreOptions options);
    static DataBaseManager* sharedDataBaseManager();

    /// A manager over its own connection (the shared one uses the shared connection).
    bool init(const StoreOptions& options);
    bool init(DataBase* db, const StoreOptions& options);

    DataBase* getDataBase() const { return db_.get(); }
    UserTable* getUserTable() const { return users_.get(); }
    DataTemplatesTable* getTemplatesTable() const { return templates_.get(); }
    EmailTable* getEmailTable() const { return mail_.get(); }

private:
    engine::Ref<DataBase> db_;
    engine::Ref<UserTable> users_;
    engine::Ref<DataTemplatesTable> templates_;
    engine::Ref<EmailTable> mail_;
};
