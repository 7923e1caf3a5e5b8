// Broken and hostile game servers, on the main link and on the cross-server link: whatever the
// host does, the frame loop keeps turning, memory stays bounded, the store keeps its rows, and
// the player ends on a usable screen (the account page when the link is lost, with the
// message saying so).

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../scene/Stage.h"
#include "AccountSandbox.h"
#include "GameHost.h"
#include "account_service/RequestModel.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/Settings.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "scene/model/QAVModelScene.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"
#include "store/Tables.h"
#include "text/LanguageManage.h"

using namespace std::chrono_literals;
using engine::Dictionary;
using sandbox::Hostile;
using Clock = std::chrono::steady_clock;

namespace {

// Runs the companion against sandbox servers that misbehave in a chosen way, first over the two
// game links and then over the account service. Each test makes a healthy login, turns the server
// hostile, keeps drawing frames, and then checks the longest frame, the memory growth, the stored
// users and what the player sees. A surviving link, or the account service in either case, must
// then work again once the server behaves. Results arrive only while frames run, so each request
// is followed by a call to frames(), and counters filled by callbacks tell when to stop waiting.
class Page : public engine::Make<Page, QAVModelScene> {};

// The second number in statm is the resident size in pages, so it is multiplied by the page size:
// 5000 pages of 4096 bytes are 20480000 bytes.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

sandbox::GameHost::Options hostOptions(const std::string& name, const std::string& data) {
    sandbox::GameHost::Options o;
    o.name = name;
    o.dataFiles = {data};
    return o;
}

// What must become of the link. Either makes no demand on that point, but the limits on frame
// time, memory and stored rows still hold.
enum class Outcome { Kept, Lost, Either };

struct Case {
    Hostile mode;
    Outcome outcome;
};

constexpr Case kCases[] = {
    {Hostile::Dribble, Outcome::Kept},      {Hostile::Stall, Outcome::Lost},
    {Hostile::CutShort, Outcome::Kept},     {Hostile::HugeLength, Outcome::Lost},
    {Hostile::Bomb, Outcome::Kept},         {Hostile::RandomBytes, Outcome::Either},
    {Hostile::RandomValues, Outcome::Kept}, {Hostile::CloseMidReply, Outcome::Lost},
};

// Each mode runs once per link, 8 x 2 = 16 tests. Both hosts are started every time, and only the
// one under test turns hostile.
class BadPeers : public ::testing::TestWithParam<std::tuple<Case, SOCKETTYPE>> {
protected:
    static void SetUpTestSuite() {
        engine::setLogToStderr(std::getenv("BAD_PEER_LOG") != nullptr);
        // Static, so the folder outlives the single tests: they share one DataBaseManager, which
        // must be configured before SetUp() first asks for it.
        static const engine::ScratchFolder folder("bad-peer-tests");
        DataBaseManager::configure(StoreOptions{.directory = folder.path(), .useKeyring = false});
    }

    void SetUp() override {
        // The hosts start first because the game host's port is written into the account's
        // nowServer text below.
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(cross.start());
        cross.setReply("buy_sttb_bless", "{}");

        account = Dictionary::create();
        account->set("username", engine::box("badpeer"));
        account->set("passwd", engine::box("secret"));
        account->set("autologin", engine::box("1"));
        account->set("nowServer",
                     engine::box(R"({"api_server": "127.0.0.1", "api_port": ")" + std::to_string(game.port()) +
                                 R"(", "player_name": "qingyun", "hash_code": "h4sh", "time": "1767225600"})"));
        account->set("time", engine::box("1767225600"));
        auto* users = DataBaseManager::sharedDataBaseManager()->getUserTable();
        // The store is shared by the tests of this suite, so the row may already be there. The
        // users are counted after this step, which makes the later comparison exact.
        if (!users->getAccountByUserName("badpeer")) users->addUser(account);
        usersBefore = storedUsers();

        auto* model = UserinfoModel::getInstanceModel();
        model->setAccountinfo(account);
        model->serverVersion = "2016010101";

        // The link reaches the rest of the program through these callbacks. They are emptied first
        // so that nothing set by an earlier test remains.
        auto& s = PINetwork::getInstance()->services();
        s = {};
        s.currentScene = [] { return dynamic_cast<LinkScene*>(SceneControl::getInstance()->getCurrentScene()); };
        s.serverVersion = [] { return UserinfoModel::getInstanceModel()->serverVersion; };
        s.chosenServer = [] { return UserinfoModel::getInstanceModel()->getAccountinfo()->text("nowServer"); };
        s.showText = [](std::string_view key) {
            if (auto* scene = dynamic_cast<QAVModelScene*>(SceneControl::getInstance()->getCurrentScene()))
                scene->showMessage(LanguageManage::getInstance()->getString(std::string(key)));
        };
        s.keepStLoginInfo = [](Dictionary* info) { SceneControl::getInstance()->set(info, "st_login_info"); };
        // Short limits, so that a silent host is given up within the few seconds the test waits.
        PINetwork::getInstance()->getSocket()->setTimeLimits(1000ms, 1500ms);
        PINetwork::getInstance()->getXianjieSocket()->setTimeLimits(1000ms, 1500ms);

        auto& mobile = Module_Mobile::getInstance()->processors();
        mobile.clear();
        // The comma expression counts the answer and then returns 0 as the processor's result.
        mobile.add("assistant_login", [this](Dictionary&) { return ++logins, 0; });
        mobile.add("get_player_info",
                   [this](Dictionary& r) { return ++replies, lastNickname = r.text("nickname"), 0; });
        auto& st = Module_St_mobile::getInstance()->processors();
        st.clear();
        st.add("st_login", [this](Dictionary&) { return ++stLogins, 0; });
        st.add("buy_sttb_bless", [this](Dictionary&) { return ++replies, 0; });

        SceneControl::getInstance()->setCurrentScene(nullptr);
        home = Page::create();
        engine::Director::shared().runWithScene(home);
        SceneControl::getInstance()->setCurrentScene(home);
        // Called when the companion wants an account page. Keeping each page made here gives the
        // test its sign of a lost link: accountPages is no longer empty.
        AccountPages::shared().accountNavigation = [this] {
            auto* page = Page::create();
            accountPages.emplace_back(page);
            return page;
        };
        frames(0.7);
    }

    void TearDown() override {
        // The links are shut down while the scenes and hosts still exist, and only then are the
        // callbacks removed. accountNavigation captures this fixture, so it must not outlast it.
        PINetwork::getInstance()->_purgeRelease();
        PINetwork::getInstance()->services() = {};
        AccountPages::shared().accountNavigation = nullptr;
        game.stop();
        cross.stop();
        accountPages.clear();
        home.reset();
        // The stage is held by pointer so that it can be destroyed here, after the pages and
        // before the pool is drained.
        stage.reset();
        engine::ReleasePool::shared().drain();
    }

    std::size_t storedUsers() {
        engine::Ref<engine::Array> all(DataBaseManager::sharedDataBaseManager()->getUserTable()->getAllUser());
        return all ? all->size() : 0;
    }

    /// Frames for `seconds` of real time (the sockets' limits run on it), each timed.
    void frames(double seconds, const std::function<bool()>& done = {}) {
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < end) {
            // Only the drawing is timed, not the 1 ms sleep, so `longest` shows how long a frame
            // was held up.
            const auto t = Clock::now();
            stage->frame();
            longest = std::max(longest, Clock::now() - t);
            // Checked after a frame, so at least one frame is normally drawn even when the
            // condition already holds.
            if (done && done()) return;
            std::this_thread::sleep_for(1ms);
        }
    }

    bool linkUp(SOCKETTYPE t) {
        auto* link = PINetwork::getInstance();
        return (t == SOCKET_MAIN ? link->getSocket() : link->getXianjieSocket())->getIsConnect();
    }

    // One request with a counted reply for each link: both processors raise `replies`, which the
    // recovery check waits for.
    void request(SOCKETTYPE t) {
        if (t == SOCKET_MAIN) Module_Mobile::getInstance()->sendGet_player_info();
        else Module_St_mobile::getInstance()->sendBuy_sttb_bless();
    }

    std::unique_ptr<Stage> stage = std::make_unique<Stage>();
    sandbox::GameHost game{hostOptions("game", SANDBOX_GAME_DATA_DIR)};
    sandbox::GameHost cross{hostOptions("cross", std::string(SANDBOX_GAME_DATA_DIR) + "/cross")};
    engine::Ref<Dictionary> account;
    engine::Ref<Page> home;
    std::vector<engine::Ref<Page>> accountPages;
    std::size_t usersBefore = 0;
    int logins = 0, stLogins = 0, replies = 0;
    std::string lastNickname;
    // The slowest frame so far; the test zeroes it after the healthy login so that connecting does
    // not count.
    Clock::duration longest{};
};

}  // namespace

TEST_P(BadPeers, TheCompanionHoldsUp) {
    const auto [c, type] = GetParam();
    sandbox::GameHost& host = type == SOCKET_MAIN ? game : cross;
    auto* link = PINetwork::getInstance();

    // A healthy start: the game login on the main link, st_login on the cross-server link.
    link->connectToHost();
    frames(2, [&] { return logins == 1; });
    ASSERT_EQ(logins, 1);
    // The cross-server link is opened on top of a main link that is already logged in, so both are
    // up when the host turns hostile.
    if (type == SOCKET_XIANJIE) {
        engine::Ref<Dictionary> info(Dictionary::create());
        info->set("server_host", engine::box("127.0.0.1"));
        // The port travels in a signed 16-bit box. A port above 32767 is stored as a negative
        // number with the same bits: 40000 becomes 40000 - 65536 = -25536.
        info->set("port", engine::CocoData<short>::create(static_cast<short>(cross.port())));
        info->set("server_name", engine::box("云溪一区"));
        link->connectToSTHost(*info);
        frames(2, [&] { return stLogins == 1; });
        ASSERT_EQ(stLogins, 1);
    }
    frames(0.1);
    longest = {};

    const std::size_t before = residentBytes();
    host.setHostile(c.mode);
    // Three tries, 0.2 s apart. The link may already have gone after the first, so it is checked
    // before each request.
    for (int i = 0; i < 3; ++i) {
        if (linkUp(type)) request(type);
        frames(0.2);
    }
    // Ends early once an account page appears. A link that survives uses the full 2.5 s, which is
    // longer than the socket limits, so a late loss is still noticed.
    frames(2.5, [&] { return !accountPages.empty(); });
    frames(0.8);  // the slide to the account page
    const std::size_t after = residentBytes();
    const bool lost = !accountPages.empty();

    std::printf("| %-15s | %-12s | %-8s | %6.1f ms | %7.1f MiB | %7.1f MiB |\n", sandbox::hostileName(c.mode),
                type == SOCKET_MAIN ? "game host" : "cross host", lost ? "lost" : "kept",
                std::chrono::duration<double, std::milli>(longest).count(), before / 1048576.0, after / 1048576.0);

    EXPECT_LT(longest, 250ms) << "a frame was held";
    // 64u << 20 is 67108864 bytes, or 64 MiB, allowed above the level measured just after login.
    EXPECT_LT(after, before + (64u << 20)) << "memory grew without bound";
    EXPECT_EQ(storedUsers(), usersBefore);
    ASSERT_TRUE(DataBaseManager::sharedDataBaseManager()->getUserTable()->getAccountByUserName("badpeer"));

    if (c.outcome == Outcome::Kept) {
        EXPECT_FALSE(lost);
    }
    if (c.outcome == Outcome::Lost) {
        EXPECT_TRUE(lost);
    }
    // Decided by what happened, not by the table, so an Either case is also checked in full on the
    // side where it ends.
    if (lost) {
        EXPECT_EQ(home->messageBox()->message(), LanguageManage::getInstance()->getString("DUAN_KAI_LIAN_JIE"));
        EXPECT_EQ(engine::Director::shared().runningScene(), accountPages.front().get());
        EXPECT_FALSE(linkUp(type));
        EXPECT_FALSE(UserinfoModel::getInstanceModel()->getIsInGame());
    } else {
        // The link still carries a healthy exchange once the host behaves again.
        EXPECT_TRUE(linkUp(type));
        host.setHostile(Hostile::None);
        // Answers sent while the host was hostile may already have been counted, so recovery means
        // a count above this one.
        const int got = replies;
        request(type);
        frames(2, [&] { return replies > got; });
        EXPECT_GT(replies, got) << "no reply after the host mended its ways";
        // A random reply may have left another nickname behind; the healthy one must have replaced
        // it.
        if (type == SOCKET_MAIN) {
            EXPECT_EQ(lastNickname, "青云子");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModesAndLinks, BadPeers,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(SOCKET_MAIN, SOCKET_XIANJIE)),
                         [](const auto& info) {
                             std::string name = sandbox::hostileName(std::get<0>(info.param).mode);
                             // GoogleTest allows only letters, digits and underscores in test
                             // names, so hyphens are dropped.
                             std::erase(name, '-');
                             return name + (std::get<1>(info.param) == SOCKET_MAIN ? "_game" : "_cross");
                         });

// --- the account service ------------------------------------------------------------------

namespace {

using sandbox::AccountHostile;

// Given to both the sandbox service and the client, which must sign with the same key for a login
// to succeed.
const std::string kKey = "0123456789abcdef0123456789abcdef&";

struct AccountCase {
    AccountHostile mode;
    Outcome outcome;  // Kept: the answer still counts; Lost: it is refused with a message
};

// Slow and Stall mark the two sides of the client's 2 s read limit set in SetUp(): the first
// answer must still count, the second must be refused.
constexpr AccountCase kAccountCases[] = {
    {AccountHostile::Dribble, Outcome::Kept},        {AccountHostile::Stall, Outcome::Lost},
    {AccountHostile::CutShort, Outcome::Lost},       {AccountHostile::HugeLength, Outcome::Lost},
    {AccountHostile::Bomb, Outcome::Lost},           {AccountHostile::RandomBytes, Outcome::Lost},
    {AccountHostile::RandomValues, Outcome::Either}, {AccountHostile::CloseMidReply, Outcome::Lost},
    {AccountHostile::NotJson, Outcome::Lost},        {AccountHostile::Slow, Outcome::Kept},
    {AccountHostile::Huge, Outcome::Lost},
};

struct Watcher : engine::Make<Watcher> {};

// Unlike the link tests, each of these has its own folder, store and model. The settings and the
// HTTP client are shared by the process.
class AccountBadPeers : public ::testing::TestWithParam<AccountCase> {
protected:
    void SetUp() override {
        engine::setLogToStderr(std::getenv("BAD_PEER_LOG") != nullptr);
        dir = std::filesystem::temp_directory_path() /
              ("bad-account-" + std::to_string(::getpid()) + "-" + sandbox::accountHostileName(GetParam().mode));
        std::filesystem::remove_all(dir);
        auto config = sandbox::defaultAccountSandboxConfig();
        config.signingKey = kKey;
        service = std::make_unique<sandbox::AccountSandbox>(config);
        ASSERT_TRUE(service->start());
        engine::Settings::shared().set("account.url", service->baseUrl());
        // Short, so that a stalled answer ends well within the test's wait. The client is shared,
        // so TearDown() sets 60 again.
        engine::HttpClient::shared().setReadTimeout(2);

        store = DataBaseManager::create(StoreOptions{dir, "qav.db", false});
        user = UserinfoModel::create(store.get());
        user->setHasNetwork(true);
        // The client is made with plain pointers to the store and the model, which is why
        // TearDown() releases it before them.
        client = RequestModel::create(store.get(), user.get(), AccountSettings{kKey, "10003", "127.0.0.1"});
        watcher = Watcher::create();
        for (const char* name : {"showMessage", "loginSucess", "loginFail"}) {
            engine::NotificationCenter::shared().observe(
                watcher, name,
                [this, n = std::string(name)](engine::Object* o) { seen.emplace_back(n, engine::textOf(o)); });
        }
        // A bystander row that no login here uses; the test looks for it after the hostile answer.
        engine::Ref<Dictionary> kept(Dictionary::create());
        kept->set("username", engine::box("kept@yunximen.cn"));
        kept->set("passwd", engine::box("secret"));
        kept->set("autologin", engine::box("0"));
        kept->set("time", engine::box("1767225600"));
        store->getUserTable()->addUser(kept);
    }
    void TearDown() override {
        service->stop();
        engine::HttpClient::shared().setReadTimeout(60);
        watcher.reset();
        client.reset();
        user.reset();
        store.reset();
        engine::ReleasePool::shared().drain();
        std::filesystem::remove_all(dir);
    }

    // Only starts the request. The outcome arrives as a notice in `seen` while frames() runs.
    void login() {
        Dictionary* f = Dictionary::create();
        f->set("username", engine::box("lingxiao@yunximen.cn"));
        f->set("passwd", engine::box("qingyun88"));
        f->set("devicetoken", engine::box("device"));
        client->requestBySig("/v1/users/login", "POST", f, static_cast<int>(RequestKind::Login), true);
    }

    /// Frames until every request has completed (at most `seconds`), each timed.
    void frames(double seconds) {
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < end) {
            const auto t = Clock::now();
            stage.frame();
            longest = std::max(longest, Clock::now() - t);
            // Checked after the frame and not before, so a request that has just been started gets
            // at least one frame.
            if (engine::HttpClient::shared().pending() == 0) return;
            std::this_thread::sleep_for(1ms);
        }
    }

    int count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == name; }));
    }
    std::size_t storedUsers() {
        engine::Ref<engine::Array> all(store->getUserTable()->getAllUser());
        return all ? all->size() : 0;
    }

    Stage stage;
    std::filesystem::path dir;
    std::unique_ptr<sandbox::AccountSandbox> service;
    engine::Ref<DataBaseManager> store;
    engine::Ref<UserinfoModel> user;
    engine::Ref<RequestModel> client;
    engine::Ref<Watcher> watcher;
    std::vector<std::pair<std::string, std::string>> seen;
    Clock::duration longest{};
};

}  // namespace

TEST_P(AccountBadPeers, TheCompanionHoldsUp) {
    const AccountCase c = GetParam();
    login();
    frames(5);
    ASSERT_EQ(count("loginSucess"), 1) << "a healthy login first";
    const std::size_t usersBefore = storedUsers();
    // The healthy login's notices and frame times are dropped, so that what follows describes the
    // hostile answer alone.
    seen.clear();
    longest = {};

    const std::size_t before = residentBytes();
    service->setHostile(c.mode);
    login();
    frames(15);  // a stalled answer ends at the client's read time limit
    const std::size_t after = residentBytes();
    EXPECT_EQ(engine::HttpClient::shared().pending(), 0u) << "a request never ended";

    // Refused means that no success notice came, whether or not a loginFail was sent.
    const bool refused = count("loginSucess") == 0;
    std::string shown;
    // The last message wins, as each later one overwrites the text.
    for (const auto& [name, text] : seen)
        if (name == "showMessage") shown = text;
    std::printf("| %-15s | %-15s | %-8s | %6.1f ms | %7.1f MiB | %7.1f MiB | %s\n", sandbox::accountHostileName(c.mode),
                "account service", refused ? "refused" : "answered",
                std::chrono::duration<double, std::milli>(longest).count(), before / 1048576.0, after / 1048576.0,
                shown.c_str());

    EXPECT_LT(longest, 250ms) << "a frame was held";
    EXPECT_LT(after, before + (64u << 20)) << "memory grew without bound";
    // At least as many, not equal: an answer that still counts may add a user, but none may
    // disappear.
    EXPECT_GE(storedUsers(), usersBefore);
    EXPECT_TRUE(store->getUserTable()->getAccountByUserName("kept@yunximen.cn"));
    if (c.outcome == Outcome::Kept) {
        EXPECT_FALSE(refused);
    }
    if (c.outcome == Outcome::Lost) {
        EXPECT_TRUE(refused);
    }
    if (refused) {
        EXPECT_FALSE(shown.empty()) << "a refused answer says so";
    }

    // The service mends its ways: the next login goes through.
    service->setHostile(AccountHostile::None);
    // Cleared again so that the count of 1 can come only from this login.
    seen.clear();
    login();
    frames(5);
    EXPECT_EQ(count("loginSucess"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, AccountBadPeers, ::testing::ValuesIn(kAccountCases), [](const auto& info) {
    std::string name = sandbox::accountHostileName(info.param.mode);
    std::erase(name, '-');
    return name;
});
