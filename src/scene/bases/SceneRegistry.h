#pragma once
// The entries of a factory of screens, by the factory's enumeration: a screen takes its entry
// from its own file at start-up; until it does, the entry opens the page of a function that is
// not open. The growth and the activity factories are this one registry, each over its own
// list of screens.

#include <map>
#include <span>
#include <string_view>
#include <utility>

#include "scene/bases/DidNotRealizeScene.h"

class BasicScene;

template <class Screen>
class SceneRegistry {
public:
    using Create = BasicScene* (*)();

    /// A new scene of the screen, or the page of a function that is not open.
    static BasicScene* create(Screen screen) {
        auto it = entries().find(screen);
        if (it == entries().end() || !it->second) return DidNotRealizeScene::create();
        return it->second();
    }
    /// Makes `create` the screen's entry; true, so that a file can keep the answer in a constant.
    static bool add(Screen screen, Create create) {
        entries()[screen] = create;
        return true;
    }
    static bool isBuilt(Screen screen) { return entries().count(screen) != 0; }
    /// The screen's name in `names`, or nothing.
    static std::string_view nameOf(std::span<const std::pair<Screen, std::string_view>> names, Screen screen) {
        for (const auto& [s, name] : names) {
            if (s == screen) return name;
        }
        return {};
    }

private:
    /// The entries the screens have taken; made on first use, so that screens may register
    /// while the program starts.
    static std::map<Screen, Create>& entries() {
        static std::map<Screen, Create> taken;
        return taken;
    }
};
