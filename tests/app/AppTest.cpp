// The application controller and start-up: the busy indicator's time-out, quit, the network
// flag and the edition's search paths.

#include <gtest/gtest.h>

#include <filesystem>

#include "../scene/Stage.h"
#include "app/GameFactory.h"
#include "app/SearchPaths.h"
#include "bridge/HostBridge.h"
#include "engine/controls/Keypad.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/ScratchFolder.h"
#include "model/UserinfoModel.h"
#include "scene/stack/BasicScene.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"

namespace {

// Takes the place of the platform's host and writes down what the controller asks of it; the calls
// these tests do not look at do nothing.
class RecordingHost : public app::HostBridge {
public:
    // The states in the order received: 1 turns the busy indicator on, 2 turns it off.
    std::vector<int> busy;
    int closes = 0;
    void setSateWating(int state) override { busy.push_back(state); }
    void getApplicationInfo() override {}
    void upApplaction(int, const std::string&, const std::string&) override {}
    void getNetworkState() override {}
    void closeApp() override { ++closes; }
    int getLanguage() override { return 0; }
    void nativeCrashed(const char*) noexcept override {}
};

class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the folder is made once and outlives the single tests; the store configured
        // on it never loses its directory between them.
        static const engine::ScratchFolder folder("app-tests");
        DataBaseManager::configure(StoreOptions{.directory = folder.path(), .useKeyring = false});
        stage = std::make_unique<Stage>();
        // The host goes in before the factory exists, so it also hears whatever the factory asks
        // while being created.
        app::installHost(&host);
        factory = GameFactory::create();
        ASSERT_TRUE(factory);
        messages = 0;
        engine::NotificationCenter::shared().observe(listener, "showMessage", [this](engine::Object* o) {
            ++messages;
            lastMessage = engine::textOf(o);
        });
    }
    void TearDown() override {
        // The factory goes first, while the host and the stage it works with are still there. The
        // host pointer is then cleared because RecordingHost is a member of this fixture and ends
        // with it.
        factory.reset();
        app::installHost(nullptr);
        stage.reset();
    }
    /// Advances the fixed clock by whole seconds, a frame a second.
    void seconds(int n) {
        // Time moves only through these frames, so a 30 s time-out is reached after 30 calls
        // without real waiting.
        for (int i = 0; i < n; ++i) stage->frame(1.0);
    }

    RecordingHost host;
    std::unique_ptr<Stage> stage;
    engine::Ref<GameFactory> factory;
    // An empty dictionary that serves only as the observer's identity.
    engine::Ref<engine::Dictionary> listener = engine::Dictionary::create();
    int messages = 0;
    std::string lastMessage;
};

TEST_F(Controller, EveryShowRestartsTheTimeoutAndExpiryHidesAndTellsOnce) {
    engine::post("showWating");
    seconds(10);
    engine::post("showWating");
    // 39 s have passed since the first show but 29 since the second. A timer still running from
    // the first would have gone off at 30 and added a 2.
    seconds(29);
    EXPECT_EQ(host.busy, (std::vector<int>{1, 1}));
    EXPECT_EQ(messages, 0);
    // Crosses the 30 s of the second show, which switches the indicator off and posts the message.
    seconds(2);
    EXPECT_EQ(host.busy, (std::vector<int>{1, 1, 2})) << "off 30 s after the second show";
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(lastMessage, "数据获取失败");
    seconds(60);
    EXPECT_EQ(messages, 1) << "the timer fires once per arming";
}

TEST_F(Controller, OneHideEndsTheIndicatorAndArmsNothing) {
    // A hide without a show is still passed on to the host as 2.
    engine::post("hideWaiting");
    EXPECT_EQ(host.busy, (std::vector<int>{2}));
    EXPECT_FALSE(factory->isBusyTimerArmed());
    engine::post("showWating");
    engine::post("showWating");
    // Shows are not counted: one hide ends two of them and disarms the timer, so the 40 s below
    // bring no message.
    engine::post("hideWaiting");
    EXPECT_FALSE(factory->isBusyTimerArmed());
    seconds(40);
    EXPECT_EQ(host.busy, (std::vector<int>{2, 1, 1, 2}));
    EXPECT_EQ(messages, 0);
}

TEST_F(Controller, QuitAndNetworkFlag) {
    engine::post("closeAPP");
    EXPECT_EQ(host.closes, 1);
    struct Case {
        int type;
        bool network;
    };
    // Of these types only 0 means no network; even -1 counts as connected.
    for (const Case c : {Case{0, false}, Case{3, true}, Case{-1, true}}) {
        auto* report = engine::Dictionary::create();
        report->set("type", engine::boxInt(c.type));
        engine::post("UpnetWorkState", report);
        EXPECT_EQ(UserinfoModel::getInstanceModel()->getHasNetwork(), c.network) << c.type;
    }
    engine::post("UpnetWorkState");  // no report at all: no network
    EXPECT_FALSE(UserinfoModel::getInstanceModel()->getHasNetwork());
}

TEST_F(Controller, TheFirstSceneRunsWithoutBeingPushedAndTheBackKeyThereQuits) {
    // At this point the first scene is waiting in the Director and is not on SceneControl's stack,
    // which is why the current scene is null.
    EXPECT_NE(dynamic_cast<BasicScene*>(engine::Director::shared().nextScene()), nullptr);
    EXPECT_EQ(SceneControl::getInstance()->getCurrentScene(), nullptr);
    // A frame has to pass so that the waiting scene is running when the back key arrives.
    seconds(1);
    engine::KeypadDispatcher::shared().backPressed();
    EXPECT_EQ(host.closes, 1) << "a root asks the host to quit";
}

TEST(StartUp, SearchPathsOfEachEdition) {
    const std::vector<std::string> traditional = {
        "traditional", "avator", "new_res", "petRoom", "award_icon", "xian_jie_training_room", "traditional/bg1280"};
    const std::vector<std::string> simplified = {
        "simplified", "avator", "new_res", "petRoom", "award_icon", "xian_jie_training_room", "simplified/bg1280"};
    EXPECT_EQ(searchPathsForEdition(1), traditional);
    EXPECT_EQ(searchPathsForEdition(0), simplified);
    // An unknown edition such as 7 falls back to the simplified paths. The folder of the edition
    // stays first and its bg1280 last.
    EXPECT_EQ(searchPathsForEdition(7), simplified);
}

}  // namespace
