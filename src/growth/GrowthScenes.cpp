#include "growth/GrowthScenes.h"

#include <map>

#include "scene/bases/DidNotRealizeScene.h"

namespace {

constexpr std::pair<GrowthScene, std::string_view> kNames[] = {
#define COMPANION_SCREEN_NAME(name) {GrowthScene::name, #name},
    COMPANION_GROWTH_SCENES(COMPANION_SCREEN_NAME)
#undef COMPANION_SCREEN_NAME
};

/// The entries the screens have taken; made on first use, so that screens may register
/// while the program starts.
std::map<GrowthScene, BasicScene* (*)()>& entries() {
    static std::map<GrowthScene, BasicScene* (*)()> taken;
    return taken;
}

}  // namespace

BasicScene* createGrowthScene(GrowthScene screen) {
    auto it = entries().find(screen);
    if (it == entries().end() || !it->second) return DidNotRealizeScene::create();
    return it->second();
}

bool registerGrowthScene(GrowthScene screen, BasicScene* (*create)()) {
    entries()[screen] = create;
    return true;
}

bool isBuilt(GrowthScene screen) { return entries().count(screen) != 0; }

std::string_view growthSceneName(GrowthScene screen) {
    for (const auto& [s, name] : kNames) {
        if (s == screen) return name;
    }
    return {};
}
