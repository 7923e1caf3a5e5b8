// The monthly sign-in takes its entry for the contest hub and stands on the contact sheet on
// its own: the month of the application's clock with the sandbox's signed days. Until the
// contest hub opens it, no player reaches it by taps.

#include <json/json.h>

#include "activity/ActivityScenes.h"
#include "activity/daily/sign_in/SignInScene.h"
#include "engine/runtime/Screens.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"

namespace {
const bool kSignInEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::SignInScene, []() -> BasicScene* { return SignInScene::create(); });

// The sandbox's answer: the contact sheet shows the screen on its own, logged in nowhere.
constexpr const char* kSample = R"({ "start_time": 1766188800, "end_time": 1769817600,
  "sign_in_data": [ { "timestamp": 1766966400 }, { "timestamp": 1767052800 } ],
  "total_sign_in": 2, "repair_sign_in": 3, "repair_ingot": 20 })";

class SignInPicture : public engine::Make<SignInPicture, SignInScene> {
public:
    void loadSceneData() override { showInfo(*json::sampleReply(kSample)); }
};
}  // namespace

COMPANION_SCREEN(
    "sign_in",
    [] {
        UserinfoModel::getInstanceModel()->setIngot(1280);
        return SignInPicture::create();
    },
    60);
