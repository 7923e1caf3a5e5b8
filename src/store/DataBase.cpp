/*
 * Runs SQL on one SQLite connection and turns result rows into engine dictionaries. Statements go
 * through exec; write wraps it in a transaction and logs the outcome by verb, while the searches
 * pass each row to a reader. Opening checks the file first, and a damaged one is renamed so that a
 * new one can take its place. The methods share db_, which is null while no database is open, and
 * exec then reports SQLITE_CANTOPEN. The connection is opened without SQLite's own mutex, so two
 * threads must not use it at the same time.
 */
#include "store/DataBase.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "records/JsonData.h"

using engine::Array;
using engine::Dictionary;

std::string SqlRow::text(std::string_view column) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // When two columns carry the same name, the first one answers.
        if (names[i] == column) return values[i].value_or(std::string());
    }
    return {};
}

namespace {
// Only plain identifiers may stand where a table name goes; they cannot be bound.
bool isPlainIdentifier(const std::string& s) {
    if (s.empty()) return false;
    // Bytes are read as unsigned because isalnum is undefined for the negative values a signed
    // char gives to non-ASCII bytes. A leading digit is accepted, since the callers put the name
    // in quotes.
    for (unsigned char c : s) {
        if (!(std::isalnum(c) || c == '_')) return false;
    }
    return true;
}
}  // namespace

DataBase* DataBase::sharedDataBase(const std::filesystem::path& directory, const std::string& name) {
    static engine::Ref<DataBase> shared = DataBase::create(directory, name);
    return shared.get();
}

bool DataBase::init(std::filesystem::path directory, std::string name) {
    directory_ = std::move(directory);
    name_ = std::move(name);
    openDataBase();
    return true;  // a file that cannot be opened leaves every later operation failing, logged
}

DataBase::~DataBase() {
    // The v2 close puts off the real closing while a statement is still unfinalized, where the
    // plain one would refuse.
    if (db_) sqlite3_close_v2(db_);
}

bool DataBase::openDataBase() {
    if (db_) return true;
    path_ = directory_ / name_;
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    // The second pass is reached only after a damaged file was moved away, and it creates a new
    // file under the same path. If that one fails its check too, the opening fails instead of
    // moving files again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc == SQLITE_OK) {
            // Waits up to two seconds for a lock held by another connection before a statement
            // fails as busy.
            sqlite3_busy_timeout(db, 2000);
            // Set before the check because exec works through db_; a failed check sets it back to
            // null.
            db_ = db;
            int code = 0;
            std::string message;
            std::string verdict;
            // SQLite reads the file lazily, so a file that is no database can open without an
            // error and be found out only here. A sound file gives the single row "ok", a damaged
            // one gives rows describing problems, of which the first is kept.
            const bool checked = exec("PRAGMA quick_check", {}, &code, &message, [&](const SqlRow& row) {
                if (verdict.empty()) verdict = row.values[0].value_or("");
            });
            if (checked && verdict == "ok") {
                // Saved accounts and server records (with their game credentials) are for
                // this user alone; the journal files take the same mode from the file.
                std::filesystem::permissions(path_,
                                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::replace, ec);
                engine::logf("打开数据库地址:%s", path_.c_str());
                return true;
            }
            db_ = nullptr;
            sqlite3_close_v2(db);
            // Only evidence of damage moves the file. A failure such as a lock that outlasts the
            // timeout leaves it in place and just fails the opening.
            if (attempt == 0 && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || (checked && verdict != "ok"))) {
                if (!moveAside(kDamaged)) return false;
                continue;
            }
            engine::logf("打开数据库失败，错误码:%d ，错误原因:%s", code, message.c_str());
            return false;
        }
        engine::logf("打开数据库失败，错误码:%d ，错误原因:%s", rc, db ? sqlite3_errmsg(db) : "out of memory");
        if (db) sqlite3_close_v2(db);
        return false;
    }
    return false;
}

bool DataBase::moveAside(AsideReason why) {
    // Never empty a file that cannot be used: move it aside whole, journals with it, for a
    // later look or a later companion, and start anew.
    std::error_code ec;
    // With the clock at 1000, a damaged "qav.db" becomes "qav.db.damaged-1000" and its
    // "qav.db-wal" becomes "qav.db.damaged-1000-wal". The suffix stays last because SQLite finds a
    // journal by the database name plus that suffix.
    const auto stamp = std::to_string(engine::Clock::shared().wallSeconds());
    std::filesystem::path aside = path_;
    aside += (why == kDamaged ? ".damaged-" : ".later-") + stamp;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        engine::logf("打开数据库失败，错误码:%d ，错误原因:%s", SQLITE_CANTOPEN,
                     "the file cannot be used and cannot be moved aside");
        return false;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = path_;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        // The error is not looked at, since a journal that does not exist is the ordinary case.
        // One left behind could be taken for the new database's own.
        std::filesystem::rename(side, sideAside, ec);
    }
    setAside_ = aside;
    // The log names the file; the player is told in a few words.
    if (why == kDamaged) {
        engine::logf("数据库文件已损坏，已移到 %s，新建数据库", aside.c_str());
        notice_ = "本地数据文件已损坏，已另存备份，请重新登录";
    } else {
        engine::logf("数据库文件来自更新的版本，已移到 %s，新建数据库", aside.c_str());
        notice_ = "本地数据来自更新的版本，已另存备份，请重新登录";
    }
    return true;
}

bool DataBase::setAsideAndReopen(AsideReason why) {
    // db_ must be null before reopening, or openDataBase would return at once with the old
    // connection. If the move fails, the database stays closed.
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    if (!moveAside(why)) return false;
    return openDataBase();
}

std::vector<std::string> DataBase::columnsOf(const std::string& table) {
    std::vector<std::string> columns;
    int code = 0;
    std::string message;
    exec("SELECT name FROM pragma_table_info(?)", {table}, &code, &message,
         [&](const SqlRow& row) { columns.push_back(row.values[0].value_or("")); });
    return columns;
}

// Needs valid pointers for code and message; the message is written only on failure. Rows are
// handed over while the statement is still running, and the same SqlRow is refilled each time, so
// a callback must copy what it wants to keep.
bool DataBase::exec(const std::string& statement, const SqlValues& values, int* code, std::string* message,
                    const std::function<void(const SqlRow&)>& onRow) {
    *code = SQLITE_OK;
    if (!db_) {
        *code = SQLITE_CANTOPEN;
        *message = "database is not open";
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement in the text is compiled; anything after it is ignored.
    int rc = sqlite3_prepare_v2(db_, statement.c_str(), static_cast<int>(statement.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        *code = rc;
        *message = sqlite3_errmsg(db_);
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1, so values[0] fills the first question mark.
        const int at = static_cast<int>(i) + 1;
        if (std::holds_alternative<std::nullptr_t>(values[i])) {
            rc = sqlite3_bind_null(stmt, at);
        } else if (auto* n = std::get_if<std::int64_t>(&values[i])) {
            rc = sqlite3_bind_int64(stmt, at, *n);
        } else {
            const auto& s = std::get<std::string>(values[i]);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            rc = sqlite3_bind_text(stmt, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) break;
    }
    if (rc == SQLITE_OK) {
        SqlRow row;
        const int columns = sqlite3_column_count(stmt);
        for (int c = 0; c < columns; ++c) row.names.emplace_back(sqlite3_column_name(stmt, c));
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            // Without a callback the rows are still stepped through, so the statement runs to its
            // end.
            if (!onRow) continue;
            row.values.assign(columns, std::nullopt);
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL) continue;
                // The text is fetched before its length because fetching may convert the value:
                // the integer 42 becomes "42", 2 bytes long. Using the byte count also keeps text
                // with embedded zero bytes whole.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.values[c] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
            }
            onRow(row);
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        *code = rc;
        *message = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

bool DataBase::transaction(const std::function<bool()>& body) {
    if (!db_) return body();
    // SQLite does not nest BEGIN, so an inner call just runs its body. Its false result undoes
    // nothing by itself; the outer body must return false for a rollback.
    if (!sqlite3_get_autocommit(db_)) return body();  // already inside one
    int code = 0;
    std::string message;
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not
    // halfway through the body.
    if (!exec("BEGIN IMMEDIATE", {}, &code, &message)) {
        engine::logf("开始事务失败，错误码:%d ，错误原因:%s", code, message.c_str());
        return false;
    }
    // A false body and a failed COMMIT both lead to the rollback, which leaves the connection
    // ready for the next BEGIN.
    if (body() && exec("COMMIT", {}, &code, &message)) return true;
    exec("ROLLBACK", {}, &code, &message);
    return false;
}

bool DataBase::write(Verb verb, const std::string& table, const std::string& statement, const SqlValues& values) {
    int code = 0;
    std::string message;
    bool ok = false;
    // transaction keeps its own code and message, so a rollback does not overwrite the statement's
    // error logged below.
    transaction([&] {
        ok = exec(statement, values, &code, &message);
        return ok;
    });
    if (!db_) ok = false;
    const char* t = table.c_str();
    const char* m = message.c_str();
    switch (verb) {
        case Verb::Create:
            if (ok) engine::logf("创建表:%s，成功", t);
            else engine::logf("创建表:%s失败，错误码:%d ，错误原因:%s", t, code, m);
            break;
        case Verb::Insert:
            if (ok) engine::logf("%s 插入记录成功", t);
            else engine::logf("%s插入记录失败，错误码:%d，错误原因:%s", t, code, m);
            break;
        case Verb::Update:
            if (ok) engine::logf("%s 更新记录成功", t);
            else engine::logf("%s 更新记录失败，错误码:%d ，错误原因:%s", t, code, m);
            break;
        case Verb::Delete:
            if (ok) engine::logf("%s 删除记录成功", t);
            else engine::logf("%s  删除记录失败，错误码:%d ，错误原因:%s", t, code, m);
            break;
    }
    return ok;
}

bool DataBase::createTable(const std::string& table, const std::string& statement) {
    return write(Verb::Create, table, statement, {});
}
bool DataBase::insertDataToTable(const std::string& table, const std::string& statement, const SqlValues& values) {
    return write(Verb::Insert, table, statement, values);
}
bool DataBase::upDataToTable(const std::string& table, const std::string& statement, const SqlValues& values) {
    return write(Verb::Update, table, statement, values);
}
bool DataBase::deletDataToTable(const std::string& table, const std::string& statement, const SqlValues& values) {
    return write(Verb::Delete, table, statement, values);
}

Array* DataBase::searchByAnalysis(const std::string& table, const std::string& statement, const SqlValues& values,
                                  const RowReader& reader) {
    int code = 0;
    std::string message;
    Array* rows = Array::create();
    const bool ok = exec(statement, values, &code, &message, [&](const SqlRow& row) {
        // A reader can return null to leave a row out of the result.
        if (Dictionary* d = reader(row)) rows->add(d);
    });
    if (!ok) {
        engine::logf("%s search 操着失败，错误码:%d ，错误原因:%s", table.c_str(), code, message.c_str());
        return nullptr;
    }
    engine::logf("%s search 操着成功", table.c_str());
    return rows->empty() ? nullptr : rows;
}

Array* DataBase::search(const std::string& table, const std::string& statement, const SqlValues& values) {
    return searchByAnalysis(table, statement, values, &DataBase::loadRecord);
}

Dictionary* DataBase::loadRecord(const SqlRow& row) {
    Dictionary* d = Dictionary::create();
    for (std::size_t i = 0; i < row.names.size(); ++i) {
        std::string text = row.values[i].value_or(std::string());
        // The column name alone decides the type. Numbers arrive as text, so an integer 1 is boxed
        // as "1", and SQL NULL becomes an empty text.
        if (row.names[i] == "json") d->set("json", JsonData::create(std::move(text)));
        else d->set(row.names[i], engine::box(std::move(text)));
    }
    return d;
}

bool DataBase::isExisted_Table(const std::string& table) {
    int code = 0;
    std::string message;
    bool found = false;
    // The name is compared with its letter case, and views and indexes do not count.
    exec("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table}, &code, &message,
         [&](const SqlRow&) { found = true; });
    return found;
}

bool DataBase::deletTable(const std::string& table) {
    if (!isPlainIdentifier(table)) return false;
    // A table that does not exist counts as dropped, because of IF EXISTS.
    return write(Verb::Delete, table, "DROP TABLE IF EXISTS \"" + table + "\"", {});
}

int DataBase::getRecordCountFromTable(const std::string& table) {
    // Zero can mean a refused name, a failed query or an empty table; callers cannot tell them
    // apart.
    if (!isPlainIdentifier(table)) return 0;
    int code = 0;
    std::string message;
    int count = 0;
    exec("SELECT COUNT(*) FROM \"" + table + "\"", {}, &code, &message,
         [&](const SqlRow& row) { count = std::atoi(row.values[0].value_or("0").c_str()); });
    return count;
}

void DataBase::selectTable(const std::string& table) {
    // Lists how many rows a table has; row contents may hold secrets and are not logged.
    engine::logf("%s: %d", table.c_str(), getRecordCountFromTable(table));
}
