#pragma once
// The connection to the local database file. Every statement takes its values as bound
// parameters; no value is ever spliced into statement text. Every write runs in a transaction,
// so a process killed in the middle leaves the old row or the new one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Value.h"

struct sqlite3;

/// One bound value: NULL, an integer or a text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlValues = std::vector<SqlValue>;

/// One result row as the reader sees it: column names and texts (none for SQL NULL).
struct SqlRow {
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> values;
    /// The text of a column; empty for NULL or a missing column.
    std::string text(std::string_view column) const;
};

class DataBase : public engine::Make<DataBase> {
public:
    using RowReader = std::function<engine::Dictionary*(const SqlRow&)>;

    /// The process's connection; the first call opens `name` in `directory`, later calls
    /// return it and ignore the arguments.
    static DataBase* sharedDataBase(const std::filesystem::path& directory = ".", const std::string& name = "qav.db");

    bool init(std::filesystem::path directory, std::string name);
    ~DataBase() override;

    bool openDataBase();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    /// Where an unreadable file was moved on opening (empty when none was).
    const std::filesystem::path& setAsideFile() const { return setAside_; }
    /// What the player is told about a file that was set aside (empty when none was); the
    /// first caller takes it.
    std::string takeNotice() { return std::exchange(notice_, {}); }

    /// Why a file is set aside rather than used.
    enum AsideReason { kDamaged, kLaterVersion };
    /// Closes the file, moves it aside whole and opens a new one in its place.
    bool setAsideAndReopen(AsideReason why);
    /// The column names of a table (none when it does not exist).
    std::vector<std::string> columnsOf(const std::string& table);

    bool createTable(const std::string& table, const std::string& statement);
    bool insertDataToTable(const std::string& table, const std::string& statement, const SqlValues& values = {});
    bool upDataToTable(const std::string& table, const std::string& statement, const SqlValues& values = {});
    bool deletDataToTable(const std::string& table, const std::string& statement, const SqlValues& values = {});

    /// Each row through `reader` into a new array; none when the query failed or matched nothing.
    engine::Array* searchByAnalysis(const std::string& table, const std::string& statement, const SqlValues& values,
                                    const RowReader& reader);
    /// `searchByAnalysis` with the generic reader.
    engine::Array* search(const std::string& table, const std::string& statement, const SqlValues& values = {});

    bool isExisted_Table(const std::string& table);
    bool deletTable(const std::string& table);
    int getRecordCountFromTable(const std::string& table);
    void selectTable(const std::string& table);

    /// Runs `body` inside one transaction (joining an open one); commits when it returns true.
    bool transaction(const std::function<bool()>& body);

    /// The generic reader: "json" becomes a JsonData, every other column a text box.
    static engine::Dictionary* loadRecord(const SqlRow& row);

private:
    enum class Verb { Create, Insert, Update, Delete };
    bool write(Verb verb, const std::string& table, const std::string& statement, const SqlValues& values);
    bool exec(const std::string& statement, const SqlValues& values, int* code, std::string* message,
              const std::function<void(const SqlRow&)>& onRow = {});
    bool usable();
    bool moveAside(AsideReason why);

    sqlite3* db_ = nullptr;
    std::string name_;
    std::filesystem::path directory_;
    std::filesystem::path path_;
    std::filesystem::path setAside_;
    std::string notice_;
};
