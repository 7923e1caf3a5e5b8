/*
 * Runs the account, template and mail tables against a real database file, and the password
 * sealing by itself. Rows go in and come back as dictionaries of boxed values, with the json
 * column as a JsonData object. The fixture gives each test its own folder and store; to close the
 * file a test resets the store and drains the release pool, and open() then reads the same file
 * again. Tests that compare times put the shared clock on a fixed second and return it to real
 * time. Several look beneath the tables, at raw bytes, file modes, direct SQL or a writer process
 * killed in mid-work.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "records/JsonData.h"
#include "store/DataBaseManager.h"
#include "store/PasswordBox.h"

using engine::Dictionary;
using engine::Ref;

namespace {

// Holds the open store and its folder. Rows come back as plain pointers, and the tests finish with
// them before the next drain of the pool.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs running side by side out of each
        // other's folders. An old folder of the same name is removed before the store opens.
        dir_ =
            std::filesystem::temp_directory_path() / ("store-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        engine::setLogToStderr(false);
        open();
    }
    void TearDown() override {
        // The store is let go and the pool drained before the folder is removed, so the files are
        // closed by then.
        store_.reset();
        engine::ReleasePool::shared().drain();
        engine::setLogToStderr(true);
        std::filesystem::remove_all(dir_);
    }
    // Serves for the first opening and for reopening. The old store goes first so that two do not
    // share the file. The second drain drops the pool's reference to the new store, which makes
    // store_ its holder; a later reset can then really close it.
    void open() {
        store_.reset();
        engine::ReleasePool::shared().drain();
        // With the keyring off, the sealing key is kept in qav.db.key beside the database, where
        // tests can inspect or remove it.
        store_ = DataBaseManager::create(StoreOptions{dir_, "qav.db", false});
        engine::ReleasePool::shared().drain();
    }
    // Builds an account row owned by the release pool. Flags are text, "1" or "0", and servers is
    // JSON text. No time is set here: the store stamps it from the shared clock.
    static Dictionary* account(const std::string& name, const std::string& pw, const std::string& autologin,
                               const std::string& servers = "[]") {
        Dictionary* d = Dictionary::create();
        d->set("username", engine::box(name));
        d->set("passwd", engine::box(pw));
        d->set("autologin", engine::box(autologin));
        d->set("json", JsonData::create(servers));
        d->set("nowServer", engine::box(""));
        return d;
    }
    // Reads in binary so that no byte is translated. A file that can't be opened reads as an empty
    // string.
    std::string fileBytes(const std::string& name = "qav.db") const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Asked of the present store at each use, because open() replaces the store and with it the
    // tables.
    UserTable* users() const { return store_->getUserTable(); }

    std::filesystem::path dir_;
    Ref<DataBaseManager> store_;
};

}  // namespace

TEST_F(Store, AddUserKeepsOneRowPerNameWithTheLaterValues) {
    engine::Clock::shared().useFixed(1767225600);
    ASSERT_TRUE(users()->addUser(account("a@x.cn", "first", "1", R"([{"name":"一区"}])")));
    // The second write comes 5 s later under the same name, so the one row must carry 1767225600 +
    // 5 = 1767225605.
    engine::Clock::shared().advance(std::chrono::seconds(5));
    ASSERT_TRUE(users()->addUser(account("a@x.cn", "second", "1", R"([{"name":"二区"}])")));
    // Real time returns before the ASSERTs on the rows, which leave the test at once when they
    // fail.
    engine::Clock::shared().useReal();
    auto* all = users()->getAllUser();
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->size(), 1u);
    auto* row = all->atAs<Dictionary>(0);
    // Compared inside EXPECT_TRUE, so a failure prints the message and not the password, which
    // EXPECT_EQ would show.
    EXPECT_TRUE(row->text("passwd") == "second") << "the later password was not kept";
    EXPECT_EQ(row->text("autologin"), "1");
    EXPECT_EQ(row->text("time"), "1767225605");
    EXPECT_EQ(dynamic_cast<JsonData*>(row->get("json"))->jsonText, R"([{"name":"二区"}])");

    // An account not marked for automatic login keeps no password on disk.
    ASSERT_TRUE(users()->addUser(account("a@x.cn", "third", "0")));
    // Neither "third" nor the earlier "second" may remain: turning automatic login off also clears
    // the password saved before.
    row = users()->getAccountByUserName("a@x.cn");
    EXPECT_TRUE(row->text("passwd").empty()) << "a password was kept without automatic login";
    EXPECT_EQ(row->text("autologin"), "0");
}

TEST_F(Store, PasswordsAreSealedInTheFileAndTheKeyFileIsPrivate) {
    const std::string pw = "Secret-Pw-9137";
    ASSERT_TRUE(users()->addUser(account("a@x.cn", pw, "1")));
    EXPECT_TRUE(users()->getAccountByUserName("a@x.cn")->text("passwd") == pw) << "the password read back differs";
    // The store is closed before the raw file is searched, so the search sees what stays on disk.
    store_.reset();
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(fileBytes().find(pw), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "qav.db.key").c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type; 0600 is reading and writing for
    // the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A fresh store has nothing in memory from the first one, so reading the password now proves
    // that the key file is enough to open the seal.
    open();
    EXPECT_TRUE(users()->getAccountByUserName("a@x.cn")->text("passwd") == pw) << "the password read back differs";

    // A lost key leaves the name but no password, and the row no longer logs in by itself.
    store_.reset();
    engine::ReleasePool::shared().drain();
    std::filesystem::remove(dir_ / "qav.db.key");
    open();
    EXPECT_TRUE(users()->getAccountByUserName("a@x.cn")->text("passwd").empty());
    // The row was saved with autologin "1", yet without a readable password it must not be offered
    // for automatic login.
    EXPECT_EQ(users()->getLastLoginAccountsIsAuto(), nullptr);
}

TEST_F(Store, TheNewestAutomaticAccountWins) {
    engine::Clock::shared().useFixed(1000);
    users()->addUser(account("old@x.cn", "p", "1"));
    engine::Clock::shared().advance(std::chrono::seconds(1));
    users()->addUser(account("mid@x.cn", "p", "1"));
    engine::Clock::shared().advance(std::chrono::seconds(1));
    users()->addUser(account("new@x.cn", "p", "0"));
    // The accounts are stamped 1000, 1001 and 1002. The newest, at 1002, is not marked automatic,
    // so the automatic choice is the one at 1001, while getlastLogin ignores the mark and gives
    // the one at 1002.
    EXPECT_EQ(users()->getLastLoginAccountsIsAuto()->text("username"), "mid@x.cn");
    EXPECT_EQ(users()->getlastLogin()->text("username"), "new@x.cn");
    // Logging out writes autologin 0 through upUser.
    auto* mid = users()->getAccountByUserName("mid@x.cn");
    mid->set("autologin", engine::box("0"));
    // With mid's mark gone the choice falls back to the next older marked account, at 1000.
    users()->upUser(mid);
    EXPECT_EQ(users()->getLastLoginAccountsIsAuto()->text("username"), "old@x.cn");
    auto* old = users()->getAccountByUserName("old@x.cn");
    old->set("autologin", engine::box("0"));
    users()->upUser(old);
    // With no marked account left the answer is null, not an empty row, so callers must test for
    // it.
    EXPECT_EQ(users()->getLastLoginAccountsIsAuto(), nullptr);
    engine::Clock::shared().useReal();
}

TEST_F(Store, PunctuationRoundTripsInEveryTable) {
    // Quotes, printf signs, a piece of SQL, full-width punctuation, and a backslash followed by
    // the letter n, which must stay two characters. Values have to reach the database as data, not
    // as part of a statement or a format.
    for (const std::string text :
         {"it's", "say \"hi\"", "100% %s %d", "a'); DROP TABLE userTable;--", "逗号，引号“”", "\\n"}) {
        // Adds the current text to failure messages, which would otherwise not tell which pass of
        // the loop failed.
        SCOPED_TRACE(text);
        users()->addUser(account(text, text, "1"));
        auto* row = users()->getAccountByUserName(text);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->text("passwd") == text) << "the password read back differs";

        Dictionary* t = Dictionary::create();
        t->set("version", engine::box(text));
        t->set("type", engine::box("item"));
        t->set("serve", engine::box(text));
        // The text is put in unescaped, so say "hi" makes a string that is not valid JSON. It must
        // come back byte for byte, which rules out parsing and rewriting it on the way.
        t->set("json", JsonData::create("{\"k\":\"" + text + "\"}"));
        ASSERT_TRUE(store_->getTemplatesTable()->addTmplate(t));
        auto* got = store_->getTemplatesTable()->getTmplate("item", text, text);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(dynamic_cast<JsonData*>(got->get("json"))->jsonText, "{\"k\":\"" + text + "\"}");

        Dictionary* m = Dictionary::create();
        m->set("nickname", engine::box(text));
        m->set("message", engine::box(text));
        m->set("type", engine::boxInt(3));
        ASSERT_TRUE(store_->getEmailTable()->addEmail(m));
        // The same text is the search key here, so it is tried in a query's condition as well as
        // in a stored value.
        auto* mail = store_->getEmailTable()->getAllEmail(text);
        ASSERT_NE(mail, nullptr);
        EXPECT_EQ(mail->atAs<Dictionary>(0)->text("message"), text);
    }
    // The DROP TABLE text has been through the tables by now; had it been run as SQL, userTable
    // would be gone.
    EXPECT_TRUE(store_->getDataBase()->isExisted_Table("userTable"));
}

TEST_F(Store, TemplatesAreKeptPerEditionAndUpdatedInPlace) {
    auto* db = store_->getDataBase();
    // A row written while the traditional edition was in force.
    ASSERT_TRUE(db->insertDataToTable(
        "templateTable1", "INSERT INTO templateTable1 (version, type, json, serve, lang) VALUES (?, ?, ?, ?, ?)",
        {std::string("20151012013"), std::string("item"), std::string("{}"), std::string("s1"), std::string("zh-tw")}));
    EXPECT_EQ(store_->getTemplatesTable()->getTmplate("item", "20151012013", "s1"), nullptr);
    Dictionary* t = Dictionary::create();
    t->set("version", engine::box("20151012013"));
    t->set("type", engine::box("item"));
    t->set("serve", engine::box("s1"));
    t->set("json", JsonData::create("{\"v\":1}"));
    store_->getTemplatesTable()->addTmplate(t);
    t->set("json", JsonData::create("{\"v\":2}"));
    store_->getTemplatesTable()->addTmplate(t);
    // One zh-tw row and one of the present edition. The second addTmplate must replace its own
    // row, as a plain insert would make 3.
    EXPECT_EQ(db->getRecordCountFromTable("templateTable1"), 2);
    auto* got = store_->getTemplatesTable()->getTmplate("item", "20151012013", "s1");
    EXPECT_EQ(dynamic_cast<JsonData*>(got->get("json"))->jsonText, "{\"v\":2}");
}

TEST_F(Store, MailComesBackInOrderAndCanBeDeleted) {
    auto* mail = store_->getEmailTable();
    // A sender without mail gives null, not an empty list.
    EXPECT_EQ(mail->getAllEmail("凌霄子"), nullptr);
    for (int i = 0; i < 3; ++i) {
        Dictionary* m = Dictionary::create();
        m->set("nickname", engine::box("凌霄子"));
        m->set("message", engine::box("notice " + std::to_string(i)));
        m->set("type", engine::boxInt(2));
        // The times are one second apart in the order of insertion, so rows[0] is "notice 0" and
        // carries 1767225600 unchanged.
        m->set("time", engine::boxInt(1767225600 + i));
        mail->addEmail(m);
    }
    auto* rows = mail->getAllEmail("凌霄子");
    ASSERT_EQ(rows->size(), 3u);
    auto* first = rows->atAs<Dictionary>(0);
    EXPECT_EQ(first->text("message"), "notice 0");
    EXPECT_EQ(first->number("time"), 1767225600);
    // The type went in as a number and is read here as text.
    EXPECT_EQ(first->text("type"), "2");
    EXPECT_LT(first->number("id"), rows->atAs<Dictionary>(2)->number("id"));
    // Deletes with the row as it was read back, which carries the id; of the three messages two
    // remain.
    EXPECT_TRUE(mail->deletEmail(first));
    EXPECT_EQ(mail->getAllEmail("凌霄子")->size(), 2u);
}

TEST_F(Store, EmptyColumnsReadAsEmptyText) {
    // Direct SQL makes the NULL columns, since the account() helper fills both of them.
    ASSERT_TRUE(store_->getDataBase()->insertDataToTable(
        "userTable", "INSERT INTO userTable (username, passwd, json, nowServer, time) VALUES (?, ?, NULL, NULL, ?)",
        {std::string("n@x.cn"), std::string(""), std::int64_t{5}}));
    auto* row = users()->getAccountByUserName("n@x.cn");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text("nowServer"), "");
    // A NULL json column still yields a JsonData object with empty text, so code that casts and
    // follows the pointer keeps working.
    EXPECT_EQ(dynamic_cast<JsonData*>(row->get("json"))->jsonText, "");
}

TEST_F(Store, ADamagedFileIsSetAsideNotEmptied) {
    // The store must let go of the file before the test overwrites it.
    store_.reset();
    engine::ReleasePool::shared().drain();
    const std::string junk(4096, 'x');
    {
        // The inner block closes the stream, which flushes the junk to disk before the store opens
        // the file.
        std::ofstream out(dir_ / "qav.db", std::ios::binary | std::ios::trunc);
        out << junk;
    }
    std::vector<std::string> lines;
    // The sink writes into a local list, so it is taken out again before that list ends. Each line
    // is copied, as the view belongs to the caller.
    engine::setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    open();
    engine::setLogSink(nullptr);
    const auto aside = store_->getDataBase()->setAsideFile();
    // An empty path would mean that no file was moved aside.
    ASSERT_FALSE(aside.empty());
    std::ifstream in(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
    bool told = false;
    // The log has to name the path of the saved file, so that a user can find it.
    for (auto& l : lines) told = told || l.find(aside.string()) != std::string::npos;
    EXPECT_TRUE(told);
    // A new database stands at the old name and takes writes at once.
    EXPECT_TRUE(users()->addUser(account("a@x.cn", "p", "1")));
}

// A child writes account and template rows in a burst and is killed mid-way; every row read
// back afterwards is whole: its password, server list and template all belong to one write.
TEST_F(Store, AKilledWriterLeavesTheOldRowOrTheNew) {
    // Closed before the fork, so the child does not inherit an open database; it opens its own.
    store_.reset();
    engine::ReleasePool::shared().drain();
    for (int round = 0; round < 4; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The child never leaves this block: the loop has no end and the kill stops it, so it
            // can't run on into the parent's checks.
            Ref<DataBaseManager> store = DataBaseManager::create(StoreOptions{dir_, "qav.db", false});
            // Each round counts from its own base, 0, 100000, 200000 and 300000, so a value read
            // back also tells which round wrote it.
            for (int n = round * 100000;; ++n) {
                const std::string v = std::to_string(n);
                Dictionary* a = account("burst@x.cn", "pw-" + v, "1", "[" + v + "]");
                // The same number goes into the server, the password and the list of one write, so
                // parts from two writes would disagree.
                a->set("nowServer", engine::box(v));
                store->getUserTable()->addUser(a);
                Dictionary* t = Dictionary::create();
                t->set("version", engine::box("1"));
                t->set("type", engine::box("item"));
                t->set("serve", engine::box("s1"));
                // The long padding makes the row large, and the closing brace after it shows
                // whether the end was written.
                t->set("json", JsonData::create("{\"n\":" + v + ",\"pad\":\"" + std::string(3000, 'p') + "\"}"));
                store->getTemplatesTable()->addTmplate(t);
                // No frame loop runs in the child, so without this the pool would grow with every
                // pass.
                engine::ReleasePool::shared().drain();
                // Signals after the 21st pair of writes, when both rows surely exist. The odd
                // (void)! quiets the warning about an unused result.
                if (n == round * 100000 + 20) (void)!::write(ready[1], "r", 1);
            }
        }
        ::close(ready[1]);
        char c;
        // The parent has closed its own writing end, so a child that dies early gives 0 here
        // instead of a wait without end. The pause before the kill is 3, 10, 17 and 24 ms over the
        // rounds, to strike at different points of a write.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(3000 + round * 7000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Confirms that the signal ended the child and that it did not exit by itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        open();
        auto* all = users()->getAllUser();
        ASSERT_NE(all, nullptr);
        ASSERT_EQ(all->size(), 1u);
        auto* row = all->atAs<Dictionary>(0);
        // The stored server is the measure for the rest of the row: "200057" demands the password
        // "pw-200057" and the list "[200057]".
        const std::string v = row->text("nowServer");
        EXPECT_TRUE(row->text("passwd") == "pw-" + v) << "the password belongs to another write";
        EXPECT_EQ(dynamic_cast<JsonData*>(row->get("json"))->jsonText, "[" + v + "]");
        auto* t = store_->getTemplatesTable()->getTmplate("item", "1", "s1");
        ASSERT_NE(t, nullptr);
        const std::string json = dynamic_cast<JsonData*>(t->get("json"))->jsonText;
        EXPECT_EQ(json.substr(0, 5), "{\"n\":");
        EXPECT_EQ(json.back(), '}');
        // All rounds write the same type, version and serve, so one row remains however many
        // writes were made.
        EXPECT_EQ(store_->getDataBase()->getRecordCountFromTable("templateTable1"), 1);
        // Closed again before the next round forks.
        store_.reset();
        engine::ReleasePool::shared().drain();
    }
}

// The store lives in the folder the setting data.dir names, readable by the user alone.
TEST_F(Store, TheFileAndItsKeyLiveInTheDataFolderForTheUserAlone) {
    const auto data = dir_ / "data";
    engine::Settings::shared().set("data.dir", data.string());
    engine::FileUtils::shared().setWritablePath("");
    {
        // No folder is given in the options, so the store has to take it from the setting. The
        // fixture's own store uses dir_ itself and stays out of the way.
        Ref<DataBaseManager> shared = DataBaseManager::create(StoreOptions{.useKeyring = false});
        engine::ReleasePool::shared().drain();
        ASSERT_TRUE(shared->getUserTable()->addUser(account("a@x.cn", "p", "1")));
    }
    engine::ReleasePool::shared().drain();
    // The settings are shared by the process, so data.dir is cleared lest later tests store in
    // this folder.
    engine::Settings::shared().clear();
    engine::FileUtils::shared().setWritablePath("");
    for (const char* name : {"qav.db", "qav.db.key"}) {
        struct stat st {};
        ASSERT_EQ(::stat((data / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

// Needs no store or folder: a box with a freshly made key seals and opens in memory.
TEST(PasswordSeal, DamagedSealsOpenToNothing) {
    const PasswordBox box(PasswordBox::makeKey(PasswordBox::kKeySize));
    ASSERT_TRUE(box.usable());
    const std::string sealed = box.seal("Secret-Pw-9137");
    EXPECT_EQ(box.open(sealed), std::optional<std::string>("Secret-Pw-9137"));
    // Only the prefix, too few bytes for a nonce, not Base64, cut short, not sealed at all.
    for (const std::string& bad : {std::string("sb1:"), std::string("sb1:QQ=="), std::string("sb1:!!!!"),
                                   sealed.substr(0, sealed.size() - 8), std::string("Secret-Pw-9137"), std::string()}) {
        // Damage gives nullopt and not an empty string, so a caller can tell a broken seal from an
        // empty password.
        EXPECT_EQ(box.open(bad), std::nullopt) << bad;
    }
}
