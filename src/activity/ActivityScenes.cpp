#include "activity/ActivityScenes.h"

#include <map>

#include "scene/bases/DidNotRealizeScene.h"

namespace {

constexpr std::pair<ActivityScene, std::string_view> kNames[] = {
#define COMPANION_SCREEN_NAME(name) {ActivityScene::name, #name},
    COMPANION_ACTIVITY_SCENES(COMPANION_SCREEN_NAME)
#undef COMPANION_SCREEN_NAME
};

/// The entries the screens have taken; made on first use, so that screens may register
/// while the program starts.
std::map<ActivityScene, BasicScene* (*)()>& entries() {
    static std::map<ActivityScene, BasicScene* (*)()> taken;
    return taken;
}

}  // namespace

BasicScene* createActivityScene(ActivityScene screen) {
    auto it = entries().find(screen);
    if (it == entries().end() || !it->second) return DidNotRealizeScene::create();
    return it->second();
}

bool registerActivityScene(ActivityScene screen, BasicScene* (*create)()) {
    entries()[screen] = create;
    return true;
}

bool isBuilt(ActivityScene screen) { return entries().count(screen) != 0; }

std::string_view activitySceneName(ActivityScene screen) {
    for (const auto& [s, name] : kNames) {
        if (s == screen) return name;
    }
    return {};
}
