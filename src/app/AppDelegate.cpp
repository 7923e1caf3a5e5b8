#include "app/AppDelegate.h"

#include "account_service/AccountSettings.h"
#include "account_service/RequestModel.h"
#include "app/AppWiring.h"
#include "app/GameFactory.h"
#include "app/SearchPaths.h"
#include "bridge/HostBridge.h"
#include "engine/core/Log.h"
#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefaults.h"
#include "text/LanguageManage.h"
#include "text/Local.h"
#include "widget/button/OneRequest.h"

namespace {
engine::Ref<GameFactory> g_factory;

const bool registered = engine::registerApplication([] { return std::make_unique<AppDelegate>(); });
}  // namespace

GameFactory* AppDelegate::factory() { return g_factory.get(); }

AppDelegate::~AppDelegate() { g_factory.reset(); }

bool AppDelegate::didFinishLaunching() {
    (void)registered;
    // Without a usable signing key no account request could be answered: refuse to start.
    // The account requests of this launch are signed with the settings checked here.
    const AccountSettings account = accountSettingsFromEngine();
    if (auto problem = accountSettingsProblem(account)) {
        engine::logf("cannot start: %s", problem->c_str());
        return false;
    }
    RequestModel::configure(account);
    // The text lookup asks the host for its language and builds the edition's table.
    LanguageManage::setHostLanguageSource([] { return app::host().getLanguage(); });
    LanguageManage* language = LanguageManage::getInstance();
    Local::getInstance()->initWithLanguage();

    auto& director = engine::Director::shared();
    director.setFrameInterval(kFrameInterval);

    const std::vector<std::string> paths = searchPathsForEdition(static_cast<int>(language->getlanguage()));
    director.setDesignResolution(engine::Size(720, 1280), engine::ResolutionPolicy::ShowAll);
    engine::FileUtils::shared().setSearchPaths(paths);

    wireLayers();
    forgetOutRequests();  // a start in the same process forgets the buttons of the last one
    g_factory = GameFactory::create();
    if (!g_factory) {
        engine::logLine("the application controller could not start");
        return false;
    }
    return true;
}

void AppDelegate::didEnterBackground() { engine::UserDefaults::shared().flush(); }

void AppDelegate::willEnterForeground() {}
