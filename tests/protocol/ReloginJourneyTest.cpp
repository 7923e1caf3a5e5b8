// The silent re-login over real sockets: the game server refuses a stale credential, the
// scene on screen logs the account in again at the account service, and the game login goes
// out anew with the fresh server record.

#include <gtest/gtest.h>

#include <json/json.h>

#include <chrono>
#include <thread>

#include "../scene/Stage.h"
#include "AccountSandbox.h"
#include "GameHost.h"
#include "account_service/RequestModel.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/Settings.h"
#include "link/PINetwork.h"
#include "link/ProtocolTemplate.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "scene/model/QAVModelScene.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"

using engine::Dictionary;

namespace {

// Given both to the client's account settings and to the sandbox as its signing key, so the two
// sides must agree.
const std::string kKey = "0123456789abcdef0123456789abcdef&";
const std::string kFreshHash = "5d1f0c3a9e7b4a26b1f8d0e2c4a6b8d0";  // server s1 in the sandbox's data

// Sets up a whole client between two local servers: a game host whose login answer each test
// chooses, and an account sandbox that hands out the fresh server record. The tests only open the
// connection and run frames; the renewal has to come about by itself through the link, the login
// processor and the scene on screen.
class Relogin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const engine::ScratchFolder folder("relogin");
        DataBaseManager::configure(StoreOptions{.directory = folder.path(), .useKeyring = false});
        RequestModel::configure(AccountSettings{kKey, "10003", "127.0.0.1"});
    }
    // The order matters: the game host must be listening before the account sandbox is configured,
    // because the sandbox is given its port, and the account address can be set only once the
    // sandbox runs.
    void SetUp() override {
        sandbox::GameHost::Options o;
        o.dataFiles = {SANDBOX_GAME_DATA_DIR};
        o.form = gamelink::headerFormFor("2015101201");
        game_ = std::make_unique<sandbox::GameHost>(o);
        ASSERT_TRUE(game_->start());
        auto config = sandbox::defaultAccountSandboxConfig();
        config.signingKey = kKey;
        config.gamePort = game_->port();
        account_ = std::make_unique<sandbox::AccountSandbox>(config);
        ASSERT_TRUE(account_->start());
        engine::Settings::shared().set("account.url", account_->baseUrl());

        // The application's wiring of the link to the scene on screen and the chosen server.
        auto& s = PINetwork::getInstance()->services();
        s = {};
        // The cast gives null when there is no scene or when the scene on screen is not a
        // LinkScene.
        s.currentScene = [] { return dynamic_cast<LinkScene*>(SceneControl::getInstance()->getCurrentScene()); };
        s.serverVersion = [] { return UserinfoModel::getInstanceModel()->serverVersion; };
        // Read again at each call, so a login after the renewal can pick up the new record instead
        // of the stale one.
        s.chosenServer = [] {
            Dictionary* a = UserinfoModel::getInstanceModel()->getAccountinfo();
            return a ? a->text("nowServer") : std::string();
        };
        pages_ = 0;
        // Takes the place of the real way to the account page and only counts how often it is
        // used. It holds a pointer to this fixture, so TearDown has to remove it.
        AccountPages::shared().accountNavigation = [this] {
            ++pages_;
            return QAVModelScene::create();
        };

        // An account logged in earlier, whose stored record of server s1 has gone stale.
        UserinfoModel* user = UserinfoModel::getInstanceModel();
        user->resetGameState();
        user->setHasNetwork(true);
        Dictionary* account = Dictionary::create();
        account->set("username", engine::box("lingxiao@yunximen.cn"));
        account->set("passwd", engine::box("qingyun88"));
        user->setAccountinfo(account);
        // Address and port already lead to the running game host, so the hash code is what tells
        // this record from a renewed one.
        Json::Value stale;
        stale["server"] = "s1";
        stale["version"] = "2015101201";
        stale["versionext"] = 3;
        stale["api_server"] = "127.0.0.1";
        stale["api_port"] = game_->port();
        stale["player_name"] = "凌霄子";
        stale["hash_code"] = "stale0000";
        stale["time"] = 1767139200;
        user->upNowService(stale);
        Module_Mobile::getInstance()->addProcessors();
        // A count left at 1 by an earlier test would make the first refusal look like the second
        // and lead straight to the account page.
        Module_Mobile::loginfailTimes = 0;

        stage_ = std::make_unique<Stage>();
        hub_ = QAVModelScene::create();
        engine::Director::shared().runWithScene(hub_);
        SceneControl::getInstance()->setCurrentScene(hub_);
        stage_->frames(60);
    }
    // The link is closed first and the callbacks that reach into the client are removed before the
    // scene, the stage and the two servers go.
    void TearDown() override {
        PINetwork::getInstance()->_purgeRelease();
        PINetwork::getInstance()->services() = {};
        AccountPages::shared().accountNavigation = nullptr;
        hub_.reset();
        stage_.reset();
        account_->stop();
        game_->stop();
    }
    // Runs frames until the condition holds or five seconds of real time have passed. The
    // condition is asked once more at the end, so one met by the very last frame still counts.
    bool until(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            stage_->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::unique_ptr<sandbox::GameHost> game_;
    std::unique_ptr<sandbox::AccountSandbox> account_;
    std::unique_ptr<Stage> stage_;
    engine::Ref<QAVModelScene> hub_;
    int pages_ = 0;
};

}  // namespace

TEST_F(Relogin, AStaleCredentialIsRenewedAndTheLoginGoesThrough) {
    game_->setReply("assistant_login", R"({"result": 1})");
    PINetwork::getInstance()->connectToHost();
    // Waits until the refusal has been counted, and only then is the host's answer changed, so the
    // first login is refused and the renewed one accepted.
    ASSERT_TRUE(until([&] { return Module_Mobile::loginfailTimes == 1; }));
    engine::Ref<Dictionary> first(game_->last("assistant_login"));
    EXPECT_EQ(first->text("hash_code"), "stale0000");

    game_->setReply("assistant_login", R"({"result": 0, "player_id": 10086})");
    ASSERT_TRUE(until([&] { return UserinfoModel::getInstanceModel()->getIsInGame(); }));
    // One refused login and one accepted, with no repeat in between.
    EXPECT_EQ(game_->count("assistant_login"), 2u);
    engine::Ref<Dictionary> second(game_->last("assistant_login"));
    // The new hash code can only have come from the account service, as the stored record held
    // "stale0000".
    EXPECT_EQ(second->text("hash_code"), kFreshHash);
    EXPECT_EQ(UserinfoModel::getInstanceModel()->getplayer_id(), 10086);
    EXPECT_EQ(Module_Mobile::loginfailTimes, 0);
    ASSERT_TRUE(account_->last("/v1/users/login"));
    EXPECT_EQ(pages_, 0) << "the player stays where they were";
}

// The host goes on refusing, so the renewed login fails as well. The client must then stop
// renewing and open the account page, instead of logging in over and over.
TEST_F(Relogin, ASecondRefusalLeadsToTheAccountPage) {
    game_->setReply("assistant_login", R"({"result": 1})");
    PINetwork::getInstance()->connectToHost();
    ASSERT_TRUE(until([&] { return pages_ == 1; }));
    // The first login and the renewed one; no third had reached the host when the page opened.
    EXPECT_EQ(game_->count("assistant_login"), 2u);
    EXPECT_FALSE(UserinfoModel::getInstanceModel()->getIsInGame());
}
