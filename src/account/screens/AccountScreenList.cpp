// The account screens for the contact sheet, each in both editions, with a sample account.

#include <functional>

#include "account/screens/BoundGuideScene.h"
#include "account/screens/ChangePasswordScene.h"
#include "account/screens/LogInScene.h"
#include "account/screens/LoginNavigationScene.h"
#include "account/screens/RegisterScene.h"
#include "account/screens/SelectServerScene.h"
#include "account/screens/VerificationCodeScene.h"
#include "account/screens/WelcomeScene.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefaults.h"
#include "engine/runtime/Screens.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "text/LanguageManage.h"

namespace {

/// The start screen as it looks before the host has answered: the start-up chain waits.
class WelcomePicture : public engine::Make<WelcomePicture, WelcomeScene> {
public:
    void onEnter() override { QAVModelScene::onEnter(); }
};

std::string sampleServers(int count) {
    const char* names[] = {"一区 青云峰", "二区 云溪谷", "三区 紫霞洞",   "四区 落霞湾",
                           "五区 听雨轩", "六区 望月台", "七区 天机阁",   "八区 碧水潭",
                           "九区 凌云渡", "十区 清风寨", "十一区 玄武门", "十二区 朱雀桥"};
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value server;
        server["name"] = names[i % 12];
        server["server"] = "s" + std::to_string(i + 1);
        server["version"] = "2015101201";
        server["versionext"] = 3;
        server["player_name"] = "凌霄子";
        list.append(server);
    }
    return json::styled(list);
}

/// The logged-in sample account, with `servers` servers and the first one chosen.
void sampleAccount(int servers) {
    auto* record = engine::Dictionary::create();
    record->set("username", engine::box("lingxiao@yunximen.cn"));
    record->set("passwd", engine::box(""));
    record->set("autologin", engine::box("1"));
    record->set("json", JsonData::create(servers ? sampleServers(servers) : std::string()));
    Json::Value list;
    json::parse(sampleServers(std::max(servers, 1)), list);
    record->set("nowServer", engine::box(json::styled(list[0])));
    UserinfoModel::getInstanceModel()->setAccountinfo(record);
    // The first-run guide has been seen.
    engine::UserDefaults::shared().setString("versions", UserinfoModel::getInstanceModel()->getNativeVersion());
}

/// Builds the screen with the edition's texts; the running edition is put back afterwards.
/// The search paths of the other edition: its picture folder in place of this one's.
std::vector<std::string> pathsFor(int edition, std::vector<std::string> paths) {
    const std::string from = edition == 1 ? "simplified" : "traditional";
    const std::string to = edition == 1 ? "traditional" : "simplified";
    for (std::string& path : paths) {
        if (path.compare(0, from.size(), from) == 0) path = to + path.substr(from.size());
    }
    return paths;
}

/// Builds the screen with the edition's texts and pictures; the running edition is put back
/// afterwards.
engine::Scene* inEdition(int edition, const std::function<engine::Scene*()>& build) {
    LanguageManage* texts = LanguageManage::getInstance();
    auto& files = engine::FileUtils::shared();
    const int before = static_cast<int>(texts->getlanguage());
    const std::vector<std::string> paths = files.searchPaths();
    LanguageManage::setHostLanguageSource([edition] { return edition; });
    texts->initLanguageManage();
    files.setSearchPaths(pathsFor(edition, paths));
    // Pictures are cached by name: the edition's own must be read afresh.
    engine::TextureCache::shared().removeAll();
    engine::Scene* scene = build();
    LanguageManage::setHostLanguageSource([before] { return before; });
    texts->initLanguageManage();
    files.setSearchPaths(paths);
    engine::TextureCache::shared().removeAll();
    return scene;
}

engine::Scene* verification() {
    sampleAccount(0);
    auto* scene = VerificationCodeScene::create();
    if (scene) scene->showCode("7H3K9Q", 220, 5);
    return scene;
}

struct Sample {
    const char* name;
    std::function<engine::Scene*()> build;
};

const Sample kSamples[] = {
    {"account_welcome", [] { return WelcomePicture::create(); }},
    {"account_login",
     [] {
         sampleAccount(0);
         return LogInScene::create();
     }},
    {"account_register",
     [] {
         sampleAccount(0);
         return RegisterScene::create();
     }},
    {"account_verification", verification},
    {"account_password",
     [] {
         sampleAccount(3);
         return ChangePasswordScene::create();
     }},
    {"account_binding_guide", [] { return BoundGuideScene::create(); }},
    {"account_page",
     [] {
         sampleAccount(3);
         return LoginNavigationScene::create();
     }},
    {"account_servers",
     [] {
         sampleAccount(3);
         return SelectServerScene::create();
     }},
    {"account_servers_many",
     [] {
         sampleAccount(12);
         return SelectServerScene::create();
     }},
    {"account_servers_none",
     [] {
         sampleAccount(0);
         return SelectServerScene::create();
     }},
};

bool registerAll() {
    for (const Sample& sample : kSamples) {
        const auto build = sample.build;
        engine::ScreenRegistry::shared().add({sample.name, [build] { return inEdition(0, build); }});
        engine::ScreenRegistry::shared().add(
            {std::string(sample.name) + "_tw", [build] { return inEdition(1, build); }});
    }
    return true;
}

const bool registered [[maybe_unused]] = registerAll();

}  // namespace
