// A previous run, a crash, a full disk or a later companion can leave broken files in the data
// folder. Each case writes one into a fresh folder, starts the companion on it and checks that
// the player is told (on screen or in the log), that the account pages still work over the
// sandbox, and that nothing that could still be read was thrown away.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Startup.h"
#include "link/PINetwork.h"
#include "link/ProtocolTemplate.h"
#include "store/DataBaseManager.h"
#include "support/Journey.h"

namespace fs = std::filesystem;
using journey::HasField;

namespace {

constexpr const char* kUser = "lingxiao@yunximen.cn";
constexpr const char* kPassword = "qingyun88";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

/// Runs statements on a database file as another program would.
void runSql(const fs::path& file, std::initializer_list<const char*> statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const char* sql : statements) EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

int countRows(const fs::path& file, const char* query) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, query,
            [](void* out, int, char** v, char**) {
                *static_cast<int*>(out) = v[0] ? std::atoi(v[0]) : 0;
                return 0;
            },
            &n, nullptr);
    }
    sqlite3_close(db);
    return n;
}

/// The database a previous run leaves: the account saved for the automatic login.
void saveAccount(const fs::path& folder) {
    {
        engine::Ref<DataBaseManager> store(DataBaseManager::create(StoreOptions{folder, "qav.db"}));
        auto* row = engine::Dictionary::create();
        row->set("username", engine::box(kUser));
        row->set("passwd", engine::box(kPassword));
        row->set("autologin", engine::box("1"));
        row->set("nowServer", engine::box(""));
        ASSERT_TRUE(store->getUserTable()->addUser(row));
    }
    engine::ReleasePool::shared().drain();  // closes the file
}

/// The files found beside the database whose names start with `prefix`.
std::vector<fs::path> besides(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.find("-journal") == std::string::npos) found.push_back(entry.path());
    }
    return found;
}

struct BrokenFile {
    const char* name;
    /// Leaves the broken file in the data folder; may remember its bytes in `kept`.
    std::function<void(const fs::path& folder, std::string& kept)> leave;
    /// A line of the log that names what was wrong.
    const char* logged;
    /// What the player is shown, if anything.
    const char* shown;
    /// Whether the saved account survives and logs in by itself.
    bool automaticLogin;
    /// Further checks once the account page is reached.
    std::function<void(const fs::path& folder, const std::string& kept)> after;
};

// Names the case in test listings instead of its bytes.
void PrintTo(const BrokenFile& broken, std::ostream* os) { *os << broken.name; }

void truncateDatabase(const fs::path& folder, std::string& kept) {
    saveAccount(folder);
    const fs::path file = folder / "qav.db";
    fs::resize_file(file, fs::file_size(file) / 3);
    kept = readAll(file);
}

void zeroDatabase(const fs::path& folder, std::string& kept) {
    saveAccount(folder);
    const fs::path file = folder / "qav.db";
    kept.assign(fs::file_size(file), '\0');
    writeAll(file, kept);
}

/// The damaged bytes are kept whole beside the new database, which holds the new login.
void damagedSetAside(const fs::path& folder, const std::string& kept, const char* prefix) {
    const auto aside = besides(folder, prefix);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside[0]), kept);
    EXPECT_EQ(countRows(folder / "qav.db", "SELECT COUNT(*) FROM userTable WHERE username = 'lingxiao@yunximen.cn'"),
              1);
}

/// The painted pictures as installed, but the login screen's choice box is missing or, with
/// `bytes`, holds those.
void installPicturesBut(const fs::path& folder, const char* bytes) {
    const fs::path installed = engine::Settings::shared().get("resources.dir", COMPANION_TEST_RESOURCES);
    const fs::path pictures = folder / "res";
    fs::create_directories(pictures);
    for (const auto& entry : fs::directory_iterator(installed)) {
        if (entry.path().filename() != "radio_normal.png")
            fs::create_symlink(entry.path(), pictures / entry.path().filename());
    }
    if (bytes) writeAll(pictures / "radio_normal.png", bytes);
    engine::Settings::shared().set("resources.dir", pictures.string());
}

const BrokenFile kBrokenFiles[] = {
    {"TruncatedDatabase", truncateDatabase, "数据库文件已损坏", "本地数据文件已损坏", false,
     [](const fs::path& folder, const std::string& kept) { damagedSetAside(folder, kept, "qav.db.damaged-"); }},
    {"ZeroedDatabase", zeroDatabase, "数据库文件已损坏", "本地数据文件已损坏", false,
     [](const fs::path& folder, const std::string& kept) { damagedSetAside(folder, kept, "qav.db.damaged-"); }},
    {"LaterDatabaseItCanRead",
     [](const fs::path& folder, std::string&) {
         saveAccount(folder);
         runSql(folder / "qav.db", {"ALTER TABLE userTable ADD COLUMN avatar text DEFAULT NULL",
                                    "CREATE TABLE friendTable (name text)", "PRAGMA user_version = 7"});
     },
     "打开数据库地址", nullptr, true,
     [](const fs::path& folder, const std::string&) {
         EXPECT_TRUE(besides(folder, "qav.db.damaged-").empty() && besides(folder, "qav.db.later-").empty())
             << "a file it can read is used as it is";
         EXPECT_EQ(countRows(folder / "qav.db", "SELECT COUNT(*) FROM friendTable"), 0) << "its own tables stay";
     }},
    {"LaterDatabaseItCannotRead",
     [](const fs::path& folder, std::string& kept) {
         saveAccount(folder);
         // A later companion keeps its passwords elsewhere: this one's statements cannot run here.
         runSql(folder / "qav.db",
                {"CREATE TABLE users2 AS SELECT username, autologin, json, nowServer, time FROM userTable",
                 "DROP TABLE userTable", "ALTER TABLE users2 RENAME TO userTable", "PRAGMA user_version = 8"});
         kept = readAll(folder / "qav.db");
     },
     "数据库文件来自更新的版本", "本地数据来自更新的版本", false,
     [](const fs::path& folder, const std::string& kept) {
         damagedSetAside(folder, kept, "qav.db.later-");
         EXPECT_EQ(countRows(besides(folder, "qav.db.later-")[0], "SELECT COUNT(*) FROM userTable"), 1);
     }},
    {"SettingsFileIsAFolder",
     [](const fs::path& folder, std::string&) {
         fs::create_directories(folder / "UserDefault.txt");
         writeAll(folder / "UserDefault.txt" / "inside", "kept");
     },
     "无法读取，已移到", nullptr, false,
     [](const fs::path& folder, const std::string&) {
         const auto aside = besides(folder, "UserDefault.txt.damaged-");
         ASSERT_EQ(aside.size(), 1u);
         EXPECT_EQ(readAll(aside[0] / "inside"), "kept");
         EXPECT_TRUE(fs::is_regular_file(folder / "UserDefault.txt")) << "the guide's version is written anew";
     }},
    {"SettingsFileIsNoise",
     [](const fs::path& folder, std::string& kept) {
         kept = std::string("\x7f\x45\x4c\x46\x00\x01\xff\xfe", 8) + "\nbIsFirstLogin\tfalse\n\x01\x02\x03";
         writeAll(folder / "UserDefault.txt", kept);
     },
     "已损坏，已移到", nullptr, false,
     [](const fs::path& folder, const std::string& kept) {
         const auto aside = besides(folder, "UserDefault.txt.damaged-");
         ASSERT_EQ(aside.size(), 1u);
         EXPECT_EQ(readAll(aside[0]), kept);
         EXPECT_NE(readAll(folder / "UserDefault.txt").find("bIsFirstLogin\tfalse"), std::string::npos)
             << "the line that could be read is kept: " << readAll(folder / "UserDefault.txt");
     }},
    {"PictureMissing", [](const fs::path& folder, std::string&) { installPicturesBut(folder, nullptr); },
     "missing picture: radio_normal.png", nullptr, false, nullptr},
    {"PictureCorrupt",
     [](const fs::path& folder, std::string&) { installPicturesBut(folder, "\x89PNG\r\n\x1a\n cut"); },
     "unreadable picture: radio_normal.png", nullptr, false, nullptr},
    {"MessageTemplateCorrupt",
     [](const fs::path& folder, std::string&) {
         // The message templates as installed, one of them cut off mid-write.
         const fs::path installed = gamelink::defaultTemplateFolder();
         const fs::path templates = folder / "plist";
         fs::create_directories(templates);
         for (const auto& entry : fs::directory_iterator(installed))
             fs::create_symlink(entry.path(), templates / entry.path().filename());
         const fs::path cut = templates / "protocol_up_mobile_get_game_function_list.plist";
         const std::string whole = readAll(installed / cut.filename());
         fs::remove(cut);
         writeAll(cut, whole.substr(0, whole.size() / 2));
         PINetwork::getInstance()->setTemplateFolder(templates.string());
     },
     "no request template for mobile/get_game_function_list", nullptr, false, nullptr},
    {"StoredTemplateDamaged",
     [](const fs::path& folder, std::string&) {
         saveAccount(folder);
         // The function list of server s3 (version 2016030101, extension 1), cut off mid-write.
         runSql(folder / "qav.db", {"INSERT INTO templateTable1 VALUES ('20160301011', 'gamefunction', "
                                    "'[{\"id\": 3, \"lock\": ', 's3', 'zh-cn')"});
     },
     "本地模板 gamefunction 已损坏", nullptr, true, nullptr},
};

class BrokenFiles : public journey::PhoneJourney, public ::testing::WithParamInterface<BrokenFile> {
protected:
    // The broken file is left before the companion starts, while this fixture's own members
    // are not made yet: what it keeps waits in statics.
    BrokenFiles() : PhoneJourney([](const fs::path& folder) { leave(folder); }) {}

    static void leave(const fs::path& folder) {
        folder_ = folder;
        kept_.clear();
        GetParam().leave(folder, kept_);
    }

    /// True when the companion's log file holds `text`.
    static bool logged(const std::string& text) {
        return readAll(folder_ / "logs" / "companion.log").find(text) != std::string::npos;
    }

    /// The guide that a first start of this version shows, swiped through.
    void passGuide() {
        for (int page = 0; page < 4; ++page) {
            player.swipe(journey::Swipe::Left);
            player.wait(0.5);
        }
    }

    static inline fs::path folder_;
    static inline std::string kept_;
};

}  // namespace

TEST_P(BrokenFiles, AreToldAndTheCompanionWorksOnWithoutLosingWhatCanBeRead) {
    const BrokenFile& broken = GetParam();
    if (broken.automaticLogin) {
        // The saved account logs in by itself and the account page follows the guide.
        ASSERT_TRUE(app.waitUntil([&] { return account.last("/v1/users/login").has_value(); }, 10));
        EXPECT_THAT(account.last("/v1/users/login"), HasField("username", kUser));
        player.wait(1);
        passGuide();
        player.expectText("选择服务器");
    } else {
        player.expectText("guide_1.jpg");  // the login screen, under the first-run guide
        if (broken.shown) {
            player.expectText(broken.shown);
            player.wait(2);  // the message goes before the guide is swiped through
        }
        passGuide();
        player.expectText("记住密码");
        player.type("请输入您的邮箱帐号", kUser);
        player.type("至少输入6位密码", kPassword);
        player.tap("登陆");
        player.expectText("选择服务器");
    }

    // The account page leads on to a server and its home hub.
    player.tap("选择服务器");
    player.expectText("三区 紫霞洞");
    player.tap("三区 紫霞洞");
    player.expectText("青云子");
    if (std::string(broken.name) == "MessageTemplateCorrupt") {
        EXPECT_EQ(server.count("get_game_function_list"), 0u) << "nothing is sent from a corrupt template";
        EXPECT_EQ(server.count("get_player_info"), 1u);
    }
    if (std::string(broken.name) == "StoredTemplateDamaged") {
        // The damaged copy was fetched anew and replaced.
        EXPECT_THAT(account.last("/v1/game/cdn_template"), HasField("type", "gamefunction"));
        EXPECT_EQ(countRows(folder_ / "qav.db", "SELECT COUNT(*) FROM templateTable1 WHERE type = 'gamefunction'"), 1);
        EXPECT_EQ(
            countRows(folder_ / "qav.db", "SELECT COUNT(*) FROM templateTable1 WHERE json = '[{\"id\": 3, \"lock\": '"),
            0);
    }
    EXPECT_TRUE(logged(broken.logged)) << "no log line with \"" << broken.logged << "\"";
    if (broken.after) broken.after(folder_, kept_);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFiles, ::testing::ValuesIn(kBrokenFiles),
                         [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });
