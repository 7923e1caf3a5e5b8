/*
 * Opens the local store and builds the user, template and mail tables on it. The shared manager
 * reads the configured options once, when it is first asked for, so configure has to run before
 * that to have an effect. Setup checks the columns, replaces a file that lacks some, and only then
 * creates the tables, all over the same connection.
 */
#include "store/DataBaseManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SecretKeyStore.h"

namespace {
StoreOptions& sharedOptions() {
    static StoreOptions options;
    return options;
}

StoreOptions resolved(StoreOptions o) {
    // Options pass through here more than once on the way to init; a directory already filled in
    // stays as it is.
    if (o.directory.empty()) o.directory = engine::FileUtils::shared().writablePath();
    return o;
}

// The columns this companion reads and writes. A file written by a later companion may have
// more; one that lacks any of these cannot be used without losing what it holds.
struct TableColumns {
    const char* table;
    std::vector<std::string> columns;
};
const TableColumns kUsedColumns[] = {
    {"userTable", {"username", "passwd", "autologin", "json", "nowServer", "time"}},
    {"templateTable1", {"version", "type", "json", "serve", "lang"}},
    {"emailTable2", {"id", "nickname", "message", "type", "time"}},
};

bool usableSchema(DataBase& db) {
    for (const auto& [table, wanted] : kUsedColumns) {
        const auto have = db.columnsOf(table);
        // An absent table has no columns and passes, so a new, empty file is usable.
        if (have.empty()) continue;  // made below
        for (const auto& column : wanted) {
            if (std::find(have.begin(), have.end(), column) == have.end()) {
                engine::logf("数据库表 %s 缺少列 %s", table, column.c_str());
                return false;
            }
        }
    }
    return true;
}

std::shared_ptr<const PasswordBox> openPasswordBox(const StoreOptions& options) {
    std::filesystem::path keyFile = options.directory / (options.fileName + ".key");
    // The absolute path is part of the key's name, so databases in different directories ask for
    // different keys.
    engine::SecretKeyStore store(
        "store key " + std::filesystem::absolute(options.directory / options.fileName).string(), keyFile,
        options.useKeyring);
    auto key = store.loadOrCreate(PasswordBox::kKeySize, &PasswordBox::makeKey);
    if (!key) {
        engine::logLine("无法取得保存密码的密钥，账号密码不会保存");
        key.emplace();
    }
    return std::make_shared<PasswordBox>(std::move(*key));
}
}  // namespace

void DataBaseManager::configure(StoreOptions options) { sharedOptions() = std::move(options); }

DataBaseManager* DataBaseManager::sharedDataBaseManager() {
    static engine::Ref<DataBaseManager> shared = [] {
        const auto o = resolved(sharedOptions());
        return engine::Ref<DataBaseManager>(
            DataBaseManager::create(DataBase::sharedDataBase(o.directory, o.fileName), o));
    }();
    return shared.get();
}

bool DataBaseManager::init(const StoreOptions& given) {
    const auto options = resolved(given);
    // Opens a connection of its own instead of using the process-wide one.
    return init(DataBase::create(options.directory, options.fileName), options);
}

bool DataBaseManager::init(DataBase* db, const StoreOptions& given) {
    const auto options = resolved(given);
    db_ = db;
    // Must come before the tables are created, so that they start on the new file. The DataBase
    // object stays the same and only its connection changes, so db remains valid below.
    if (db && db->isOpen() && !usableSchema(*db)) db->setAsideAndReopen(DataBase::kLaterVersion);
    users_ = UserTable::create(db, openPasswordBox(options));
    templates_ = DataTemplatesTable::create(db);
    mail_ = EmailTable::create(db);
    return true;
}
