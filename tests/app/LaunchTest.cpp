// Start-up as a host drives it: the edition from the host's language decides the search
// paths, the frame interval and design resolution are set, and the first scene runs without
// being pushed. Its own program, so that the text lookup is made here with the host's language.

#include <gtest/gtest.h>

#include <filesystem>

#include "../scene/Stage.h"
#include "app/AppDelegate.h"
#include "app/GameFactory.h"
#include "bridge/HostBridge.h"
#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "scene/stack/BasicScene.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"

namespace {

// Stands in for the platform side: it gives a fixed language and counts the questions, while the
// other requests do nothing, so start-up cannot leave the test process.
class TraditionalHost : public app::HostBridge {
public:
    int languageAsked = 0;
    void setSateWating(int) override {}
    void getApplicationInfo() override {}
    void upApplaction(int, const std::string&, const std::string&) override {}
    void getNetworkState() override {}
    void closeApp() override {}
    int getLanguage() override {
        ++languageAsked;
        return 1;
    }
    void nativeCrashed(const char*) noexcept override {}
};

TEST(Launch, TheHostsLanguageChoosesTheEditionFoldersAndTheFirstSceneRuns) {
    // The process id in the name gives test programs running at the same time separate folders.
    const auto folder = std::filesystem::temp_directory_path() / ("launch-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    DataBaseManager::configure(StoreOptions{.directory = folder, .useKeyring = false});
    engine::Settings::shared().set("signing.key", "0123456789abcdef0123456789abcdef&");
    TraditionalHost host;
    // The host must be in place before launching, because the edition follows from its answer to
    // getLanguage during start-up.
    app::installHost(&host);
    Stage stage;
    // One second is a value that launching has to replace; without it, the 1/60 check below could
    // pass on an interval that was set earlier.
    engine::Director::shared().setFrameInterval(1.0);

    auto application = engine::makeApplication();
    ASSERT_TRUE(application->didFinishLaunching());
    EXPECT_GE(host.languageAsked, 1);
    EXPECT_EQ(static_cast<int>(LanguageManage::getInstance()->getlanguage()), 1);
    // Vectors compare element by element, so this checks the order of the folders as well as their
    // names.
    const std::vector<std::string> traditional = {
        "traditional", "avator", "new_res", "petRoom", "award_icon", "xian_jie_training_room", "traditional/bg1280"};
    EXPECT_EQ(engine::FileUtils::shared().searchPaths(), traditional);
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 60);
    EXPECT_EQ(engine::Director::shared().designSize(), engine::Size(720, 1280));

    ASSERT_NE(AppDelegate::factory(), nullptr);
    // The scene is looked up after two frames have run, not straight after launching.
    stage.frames(2);
    EXPECT_NE(dynamic_cast<BasicScene*>(engine::Director::shared().runningScene()), nullptr);
    EXPECT_EQ(SceneControl::getInstance()->getCurrentScene(), nullptr) << "the first scene is not pushed";

    // The application goes first, while its host is still installed. The host is a local object,
    // so its pointer is withdrawn before the test returns and the object ends.
    application.reset();
    EXPECT_EQ(AppDelegate::factory(), nullptr);
    app::installHost(nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
