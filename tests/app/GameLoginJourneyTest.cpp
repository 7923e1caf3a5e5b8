// The model scene on the game links over real sockets: the game login when the main link
// comes up, the cross-server login from the kept information, the way back to the account
// page when a link is lost, and the silent renewal of an expired login at the account service.

#include <gtest/gtest.h>

#include <json/json.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../scene/Stage.h"
#include "AccountSandbox.h"
#include "GameHost.h"
#include "app/AppWiring.h"
#include "bridge/HostBridge.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/Settings.h"
#include "link/PINetwork.h"
#include "link/PacketFormat.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "scene/bases/NavigationScene.h"
#include "scene/model/QAVModelScene.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"

using engine::Dictionary;

namespace {

// Given both to the account sandbox and to the client's settings; the two must match for
// signatureValid to come out true.
const std::string kKey = "0123456789abcdef0123456789abcdef&";
const char* const kVersion = "2015101201";  // the header form of the sandbox's first two servers

// Make supplies the create function, so the model scene can be put on the stack without any page
// of its own.
class Hub : public engine::Make<Hub, QAVModelScene> {};

// Options for one sandbox game host. Both hosts share the templates and the header form and differ
// in name and data file. The form has to belong to the version that server() writes into the
// record, or client and host would frame their packets differently.
sandbox::GameHost::Options hostOptions(const std::string& name, const std::string& data) {
    sandbox::GameHost::Options o;
    o.name = name;
    o.templateFolder = gamelink::defaultTemplateFolder();
    o.dataFiles = {data};
    o.form = gamelink::headerFormFor(kVersion);
    return o;
}

// Runs the client, two game hosts and an account service in one process. Nothing moves on the
// client unless a test runs frames, so a wait for the network goes through pumpUntil, while the
// hosts' message counts show which link a message took.
class GameLogin : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name give each test its own store, so no kept login leaks
        // into another.
        folder =
            std::filesystem::temp_directory_path() / ("game-login-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        DataBaseManager::configure(StoreOptions{.directory = folder, .useKeyring = false});
        // The hosts start before the account service is configured, because the game host's port
        // goes into that configuration and a renewed login has to lead back to this host.
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(cross.start());
        auto config = sandbox::defaultAccountSandboxConfig();
        config.signingKey = kKey;
        config.gamePort = game.port();
        account = std::make_unique<sandbox::AccountSandbox>(config);
        ASSERT_TRUE(account->start());
        engine::Settings::shared().set("signing.key", kKey);
        engine::Settings::shared().set("account.url", account->baseUrl());

        wireLayers();
        UserinfoModel* user = UserinfoModel::getInstanceModel();
        // The user model is shared by the whole process, so the flags are set here and not taken
        // over from the test before.
        user->setHasNetwork(true);
        user->setIsInGame(false);
        // Two hubs are stacked: the root is run directly and the second is pushed above it. The
        // tests start on the pushed one, so a return to the account page has to clear a real
        // stack.
        root = Hub::create();
        engine::Director::shared().runWithScene(root);
        // Lets the scene change finish before the next scene is pushed.
        frames(40);
        hub = Hub::create();
        root->pushSenc(hub, false);
        frames(40);
        ASSERT_EQ(SceneControl::getInstance()->getCurrentScene(), hub.get());
        // Observed only after the set-up, so hides counts what happens in the test itself.
        engine::NotificationCenter::shared().observe(listener, "hideWaiting", [this](engine::Object*) { ++hides; });
    }
    void TearDown() override {
        // The link closes before scenes and servers go, so that stopping the servers is not taken
        // for a lost link. The folder is deleted last, after its users have ended.
        PINetwork::getInstance()->_purgeRelease();
        UserinfoModel::getInstanceModel()->setAccountinfo(nullptr);
        hub.reset();
        root.reset();
        stage.reset();
        account->stop();
        game.stop();
        cross.stop();
        std::filesystem::remove_all(folder);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->frame();
    }
    /// Runs frames (with a moment for the servers between them) until `done`, at most 5 s.
    bool pumpUntil(const std::function<bool()>& done) {
        // The steady clock keeps the 5 s limit unaffected by changes to the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            stage->frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look, since the condition may have come true after the final check in the loop.
        return done();
    }
    /// The sandbox's record of a server, pointing at the sandbox game host.
    Json::Value server(const std::string& id, const std::string& hashCode = "") {
        Json::Value record(Json::objectValue);
        record["server"] = id;
        record["version"] = kVersion;
        record["api_server"] = "127.0.0.1";
        // The main host's port, whichever id is asked for: s1 and s2 differ in the record but lead
        // to the same sandbox.
        record["api_port"] = game.port();
        record["player_name"] = "凌霄子";
        record["hash_code"] = hashCode;
        // A JSON number, unlike the texts around it; the login has to send it as text.
        record["time"] = 1767225600;
        return record;
    }
    /// The logged-in account, its chosen server `id` with the given (perhaps stale) hash code.
    Dictionary* logIn(const std::string& id, const std::string& hashCode, const std::string& passwd = "qingyun88") {
        auto* record = Dictionary::create();
        record->set("username", engine::box("lingxiao@yunximen.cn"));
        record->set("passwd", engine::box(passwd));
        record->set("autologin", engine::box("1"));
        // The account record must be in place before the server is chosen, because the choice is
        // stored in that same record as nowServer. Tests read it back through the returned
        // pointer.
        UserinfoModel::getInstanceModel()->setAccountinfo(record);
        UserinfoModel::getInstanceModel()->upNowService(server(id, hashCode));
        return record;
    }
    static BasicScene* current() { return SceneControl::getInstance()->getCurrentScene(); }
    // Recognises the account page by exclusion: a current scene that is neither hub and has no
    // parent, so it is a new root. The answer depends on hub naming the latest pushed scene.
    bool onAccountPage() const {
        BasicScene* page = current();
        return page && page != hub.get() && page != root.get() && !page->getParentScene();
    }

    std::filesystem::path folder;
    std::unique_ptr<Stage> stage = std::make_unique<Stage>();
    sandbox::GameHost game{hostOptions("game", SANDBOX_GAME_DATA_DIR)};
    sandbox::GameHost cross{hostOptions("cross", std::string(SANDBOX_GAME_DATA_DIR) + "/cross")};
    std::unique_ptr<sandbox::AccountSandbox> account;
    engine::Ref<Hub> root, hub;
    engine::Ref<Dictionary> listener = Dictionary::create();
    int hides = 0;
};

TEST_F(GameLogin, TheMainLinkLogsInWithTheChosenServersRecord) {
    logIn("s2", "0b9e7c5a3f1d2e4c6a8b0d2f4e6a8c0e");
    PINetwork::getInstance()->connectToHost();
    // Waiting for exactly one login would time out if two arrived within the same frame.
    ASSERT_TRUE(pumpUntil([&] { return game.count("assistant_login") == 1; }));
    engine::Ref<Dictionary> sent(game.last("assistant_login"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->text("player_name"), "凌霄子");
    EXPECT_EQ(sent->text("hash_code"), "0b9e7c5a3f1d2e4c6a8b0d2f4e6a8c0e");
    EXPECT_EQ(sent->text("time"), "1767225600") << "the record's number, written in decimal";
}

TEST_F(GameLogin, TheCrossServerLinkLogsInWithTheKeptInformation) {
    logIn("s1", "5d1f0c3a9e7b4a26b1f8d0e2c4a6b8d0");
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    // The player's id and nickname come from the user model, not from the link information below,
    // so they must be kept there before the cross-server login.
    user->setplayer_id(10086);
    engine::Ref<Dictionary> player(Dictionary::create());
    player->set("nickname", engine::box("青云子"));
    user->setGameUserInfo(player);
    LanguageManage::getInstance()->set_G_UserInfo(10086, "青云子", 120);  // old enough for an alliance
    // The main link comes up first and its login is awaited, so the later counts on the two hosts
    // can be told apart.
    PINetwork::getInstance()->connectToHost();
    ASSERT_TRUE(pumpUntil([&] { return game.count("assistant_login") == 1; }));

    engine::Ref<Dictionary> info(Dictionary::create());
    // The host and port say where to connect; the server name, time and pass code are passed on
    // inside st_login.
    info->set("server_host", engine::box("127.0.0.1"));
    info->set("port", engine::boxInt(cross.port()));
    info->set("server_name", engine::box("云溪一区"));
    info->set("time", engine::boxInt(1767225600));
    info->set("pass_code", engine::box("c0ffee42"));
    PINetwork::getInstance()->connectToSTHost(*info);
    ASSERT_TRUE(pumpUntil([&] { return cross.count("st_login") == 1; }));
    engine::Ref<Dictionary> sent(cross.last("st_login"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->text("server_name"), "云溪一区");
    EXPECT_EQ(sent->number("player_id"), 10086);
    EXPECT_EQ(sent->text("nickname"), "青云子");
    EXPECT_EQ(sent->number("time"), 1767225600);
    EXPECT_EQ(sent->text("pass_code"), "c0ffee42");
    // The cross-server login must travel on its own link and leave the main one alone.
    EXPECT_EQ(game.count("st_login"), 0u);
    ASSERT_TRUE(pumpUntil([&] { return cross.count("get_player_st_union_info") == 1; }))
        << "the player's level lets the cross-server link ask for the alliance";
}

TEST_F(GameLogin, ALostLinkEndsOnTheAccountPageWithTheIndicatorOff) {
    logIn("s1", "5d1f0c3a9e7b4a26b1f8d0e2c4a6b8d0");
    PINetwork::getInstance()->connectToHost();
    ASSERT_TRUE(pumpUntil([&] { return game.count("assistant_login") == 1; }));
    // Set to true first, so that the false expected below can only come from handling the loss.
    UserinfoModel::getInstanceModel()->setIsInGame(true);
    // The server's side ends the connection; the client has asked for nothing.
    game.dropClients();
    ASSERT_TRUE(pumpUntil([&] { return onAccountPage(); }));
    // The message is read from the hub although it is no longer current; the fixture's reference
    // keeps that scene alive.
    EXPECT_EQ(hub->messageBox()->message(), LanguageManage::getInstance()->getString("DUAN_KAI_LIAN_JIE"));
    EXPECT_FALSE(UserinfoModel::getInstanceModel()->getIsInGame());
    EXPECT_GE(hides, 1);
    auto* page = dynamic_cast<NavigationScene*>(current());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->topBar()->getChildByTag(UI_NODE_BACK)->isVisible()) << "a root has nothing to go back to";
    // The stack already names the page while the change may still be under way; after these frames
    // the Director must be running it too.
    frames(40);
    EXPECT_EQ(engine::Director::shared().runningScene(), page);
}

TEST_F(GameLogin, AnExpiredLoginIsRenewedAndTheSameServerReconnected) {
    Dictionary* record = logIn("s2", "stale");
    // Starts the whole renewal: a signed login at the account service with the kept name and
    // password, a fresh server list, the new code stored for the chosen server, and then a
    // reconnection that logs in to the game.
    engine::post("getHashCode");
    ASSERT_TRUE(pumpUntil([&] { return game.count("assistant_login") == 1; }));
    const auto asked = account->last("/v1/users/login");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->fields.at("username"), "lingxiao@yunximen.cn");
    EXPECT_TRUE(asked->signatureValid);

    engine::Ref<Dictionary> sent(game.last("assistant_login"));
    EXPECT_EQ(sent->text("hash_code"), "0b9e7c5a3f1d2e4c6a8b0d2f4e6a8c0e")
        << "the fresh code of the same server, not of another one where the player has the same name";
    Json::Value chosen;
    // nowServer is kept as JSON text, so it is parsed before its id is compared.
    ASSERT_TRUE(Json::Reader().parse(record->text("nowServer"), chosen));
    EXPECT_EQ(chosen["server"].asString(), "s2");
    // The list lies in the record under json as a JsonData object. Finding s3 in it shows that
    // more than the chosen server was kept.
    auto* servers = dynamic_cast<JsonData*>(record->get("json"));
    ASSERT_NE(servers, nullptr);
    EXPECT_NE(servers->jsonText.find("s3"), std::string::npos) << "the fresh server list is kept";
    EXPECT_EQ(current(), hub.get()) << "the player stays where they were";
}

TEST_F(GameLogin, AFailedRenewalEndsOnTheAccountPageAndKeepsTheStoredChoice) {
    // One way for the renewal to fail. A status of 0 leaves the sandbox to judge the password
    // itself; otherwise the given status and body are its answer.
    struct Case {
        const char* name;
        const char* passwd;
        int status;  // 0: the service answers from its data
        const char* body;
    };
    const Case cases[] = {
        {"refused", "wrong", 0, nullptr},
        {"not JSON", "qingyun88", 200, "<html>busy</html>"},
        {"no answer", "qingyun88", 500, ""},
        {"no servers", "qingyun88", 200, R"({"ret":0,"msg":"","servers":[]})"},
        {"no matching player", "qingyun88", 200,
         R"({"ret":0,"msg":"","servers":[{"server":"s9","player_name":"别人","api_server":"127.0.0.1","api_port":1}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case begins on the hub from SetUp; each later one begins on the account page
        // where the case before it ended. There hub must be replaced, or onAccountPage would be
        // true at once and the wait below would prove nothing.
        if (!onAccountPage()) {
            ASSERT_EQ(current(), hub.get());
        } else {
            // Start each case again from a hub above a root.
            hub = Hub::create();
            current()->pushSenc(hub, false);
            frames(40);
        }
        account->clearReceived();
        if (c.status) account->scriptAnswer("/v1/users/login", c.status, c.body);
        Dictionary* record = logIn("s2", "stale", c.passwd);
        // Taken after logIn has stored the choice and before the renewal starts, so any change the
        // failure makes would show.
        const std::string before = record->text("nowServer");
        // Earlier cases have already raised the count, so it starts again from 0.
        hides = 0;
        engine::post("getHashCode");
        ASSERT_TRUE(pumpUntil([&] { return onAccountPage(); }));
        EXPECT_EQ(record->text("nowServer"), before);
        EXPECT_GE(hides, 1) << "the busy indicator goes off";
        // The host's count is not reset between cases, so 0 here covers the earlier ones too: a
        // failed renewal does not reconnect.
        EXPECT_EQ(game.count("assistant_login"), 0u);
        // Lets the change to the account page finish, because the next case pushes its hub onto
        // that page.
        frames(40);
    }
}

}  // namespace
