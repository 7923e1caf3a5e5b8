// Broken files on the device: a damaged or foreign database, an unreadable settings file, a
// missing picture, a corrupt template. Each is reported and leaves a working companion; a
// damaged database is set aside whole, never emptied in place.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Settings.h"
#include "records/TemplateData.h"
#include "store/DataBase.h"
#include "store/DataBaseManager.h"
#include "store/Tables.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::Dictionary* accountRow(const std::string& name) {
    auto* row = engine::Dictionary::create();
    row->set("username", engine::box(name));
    row->set("passwd", engine::box("secret"));
    row->set("autologin", engine::box("1"));
    row->set("time", engine::box("1767225600"));
    return row;
}

class BadFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        dir = fs::temp_directory_path() / ("bad-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        engine::ReleasePool::shared().drain();
        fs::remove_all(dir);
    }

    /// A database file holding one saved account, written and closed.
    void seedDatabase() {
        engine::Ref<DataBaseManager> store(DataBaseManager::create(StoreOptions{dir, "qav.db", false}));
        ASSERT_TRUE(store->getUserTable()->addUser(accountRow("saved@yunximen.cn")));
    }

    fs::path dir;
};

}  // namespace

TEST_F(BadFiles, ADamagedDatabaseIsSetAsideAndANewOneWorks) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 3); }},
        {"zeroed",
         [](const fs::path& p) {
             const std::string zeros(fs::file_size(p), '\0');
             std::ofstream(p, std::ios::binary) << zeros;
         }},
        {"not a database", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "<html>not sqlite</html>"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        seedDatabase();
        const fs::path file = dir / "qav.db";
        c.damage(file);
        const std::string damaged = readAll(file);

        engine::Ref<DataBaseManager> store(DataBaseManager::create(StoreOptions{dir, "qav.db", false}));
        DataBase* db = store->getDataBase();
        ASSERT_TRUE(db && db->isOpen());
        // The old bytes are kept beside, exactly as they were.
        const fs::path aside = db->setAsideFile();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(readAll(aside), damaged);
        // And the companion goes on with a fresh store.
        EXPECT_TRUE(store->getUserTable()->addUser(accountRow("new@yunximen.cn")));
        EXPECT_TRUE(store->getUserTable()->getAccountByUserName("new@yunximen.cn"));
    }
}

TEST_F(BadFiles, ADatabaseOfALaterVersionKeepsItsRows) {
    seedDatabase();
    {
        // A later companion added a column, a table and a schema number.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "qav.db").c_str(), &raw), SQLITE_OK);
        for (const char* sql : {"ALTER TABLE userTable ADD COLUMN avatar text DEFAULT NULL",
                                "CREATE TABLE futureTable (x integer)", "PRAGMA user_version = 9"})
            ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(raw);
    }
    engine::Ref<DataBaseManager> store(DataBaseManager::create(StoreOptions{dir, "qav.db", false}));
    EXPECT_TRUE(store->getDataBase()->setAsideFile().empty()) << "a readable file is not moved";
    engine::Ref<engine::Dictionary> saved(store->getUserTable()->getAccountByUserName("saved@yunximen.cn"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text("passwd"), "secret");
    EXPECT_TRUE(store->getUserTable()->addUser(accountRow("new@yunximen.cn")));
    engine::Ref<engine::Array> all(store->getUserTable()->getAllUser());
    EXPECT_EQ(all ? all->size() : 0u, 2u);
}

TEST_F(BadFiles, UnreadableSettingsPicturesAndTemplatesAreReportedNotFatal) {
    // A settings file that is a folder, or binary noise.
    std::vector<std::string> errors;
    EXPECT_FALSE(engine::Settings::shared().loadFile(dir.string(), &errors));
    EXPECT_FALSE(errors.empty());
    std::ofstream(dir / "noise.conf", std::ios::binary) << std::string("\x00\xFF\xFE=\n\x01", 6);
    errors.clear();
    engine::Settings::shared().loadFile((dir / "noise.conf").string(), &errors);
    EXPECT_EQ(engine::Settings::shared().get("no.such.key", "fallback"), "fallback");

    // A missing picture shows a placeholder and is named.
    auto& textures = engine::TextureCache::shared();
    textures.clearMissingPictures();
    engine::Texture* picture = textures.get("no_such_picture.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isPlaceholder());
    EXPECT_EQ(textures.missingPictures(), std::vector<std::string>{"no_such_picture.png"});

    // A game-data template whose text is not JSON reads as no document.
    engine::Ref<TemplateData> t(TemplateData::create());
    engine::Ref<engine::Dictionary> record(engine::Dictionary::create());
    record->set("json", engine::box("{\"rollcake\": [1, 2"));
    t->setData(record);
    t->jieXiJson();
    EXPECT_TRUE(t->getJson().isNull());
}
