#pragma once
// A headless companion on the fixed clock against the sandbox account service on a free
// loopback port, driven by what it shows: real touches, real typing, real HTTP.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "AccountSandbox.h"
#include "account/service/RequestModel.h"
#include "app/AppWiring.h"
#include "app/native/HostBridge.h"
#include "app/native/HostBridge.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Touch.h"
#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserDefaults.h"
#include "engine/runtime/Probe.h"
#include "model/UserinfoModel.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"

namespace journey {

inline const std::string kKey = "0123456789abcdef0123456789abcdef&";
inline const std::string kAppVersion = "1.4.0";

/// The host as the companion sees it: it answers the network and application questions.
class TestHost : public app::HostBridge {
public:
    int networkType = 1;
    int networkQuestions = 0, infoQuestions = 0;
    std::string appName = "云溪门助手";
    void setSateWating(int) override {}
    void getApplicationInfo() override {
        ++infoQuestions;
        app::reportApplicationInfo(R"({"appversion":")" + kAppVersion + R"(","appname":")" + appName +
                                   R"(","deviceuid":"dev-0042","devicemodel":"Pixel 7","deviceversion":"14"})");
    }
    void upApplaction(int, const std::string&, const std::string&) override {}
    void getNetworkState() override {
        ++networkQuestions;
        app::reportNetworkState(networkType, networkType ? "wifi" : "");
    }
    void closeApp() override {}
    int getLanguage() override { return 0; }
    void nativeCrashed(const char*) noexcept override {}
};

class AccountJourney : public ::testing::Test {
protected:
    static std::filesystem::path& folder() {
        static std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("account-journeys-" + std::to_string(::getpid()));
        return dir;
    }
    static TestHost& host() {
        static TestHost h;
        return h;
    }
    static void SetUpTestSuite() {
        std::filesystem::create_directories(folder());
        engine::FileUtils::shared().setWritablePath(folder().string());
        DataBaseManager::configure(StoreOptions{.directory = folder(), .useKeyring = false});
        RequestModel::configure(AccountSettings{kKey, "10003", "127.0.0.1"});
        app::installHost(&host());
        wireLayers();
    }
    static void TearDownTestSuite() {
        app::installHost(nullptr);
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        engine::TextureCache::shared().removeAll();
        std::filesystem::remove_all(folder());
    }

    void SetUp() override {
        engine::Clock::shared().useFixed();
        auto config = sandbox::defaultAccountSandboxConfig();
        config.signingKey = kKey;
        sandbox = std::make_unique<sandbox::AccountSandbox>(config);
        ASSERT_TRUE(sandbox->start());
        engine::Settings::shared().set("account.url", sandbox->baseUrl());
        host() = TestHost{};
        DataBaseManager::sharedDataBaseManager()->getDataBase()->deletDataToTable("userTable", "DELETE FROM userTable");
        UserinfoModel* user = UserinfoModel::getInstanceModel();
        user->setAccountinfo(nullptr);
        user->setHasNetwork(false);
        // The guide was seen already, unless a test says otherwise.
        engine::UserDefaults::shared().setString("versions", kAppVersion);
        SceneControl::getInstance()->setCurrentScene(nullptr);
    }
    void TearDown() override {
        engine::Director::shared().reset();
        engine::TouchDispatcher::shared().clear();
        engine::ReleasePool::shared().drain();
        sandbox->stop();
    }

    /// One frame of the fixed clock; the sandbox gets a moment of real time to answer.
    void frame() {
        auto& clock = engine::Clock::shared();
        clock.advance(std::chrono::milliseconds(1000 / 60));
        engine::MainQueue::shared().drain();
        engine::Scheduler::shared().runFrame(clock.now());
        engine::Director::shared().applyPendingScene();
        engine::ReleasePool::shared().drain();
        engine::TextInput::shared().newFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Seconds of the app's clock.
    void wait(double seconds) { frames(static_cast<int>(seconds * 60)); }

    /// The first start (or a later one): the start screen becomes the running scene.
    void startCompanion();

    /// Waits up to `seconds` of the app's clock for the text to be on screen.
    bool sees(const std::string& text, double seconds = 10) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (probe.isVisible(text)) return true;
            frame();
        }
        return probe.isVisible(text);
    }
    void expectText(const std::string& text, double seconds = 10) {
        EXPECT_TRUE(sees(text, seconds)) << "\"" << text << "\" not on screen; it shows:\n" << probe.describeScreen();
    }
    void tap(const std::string& text) {
        std::string why;
        EXPECT_TRUE(probe.tap(text, &why)) << why << "\n" << probe.describeScreen();
    }
    void type(const std::string& field, const std::string& text) {
        std::string why;
        EXPECT_TRUE(probe.type(field, text, &why)) << why << "\n" << probe.describeScreen();
    }
    /// Waits for the sandbox to have received a request to `path`.
    std::optional<sandbox::ReceivedRequest> received(const std::string& path, double seconds = 5) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (auto r = sandbox->last(path)) return r;
            frame();
        }
        return sandbox->last(path);
    }
    std::size_t count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : sandbox->received()) n += r.path == path;
        return n;
    }

    std::unique_ptr<sandbox::AccountSandbox> sandbox;
    engine::Probe probe{[this](int n) { frames(n); }};
};

}  // namespace journey
