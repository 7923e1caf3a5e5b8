#pragma once
// The screen registry: every screen that can be shown on its own (for the contact sheet of
// `companion-headless screens` and for tests) registers a builder under a name. A builder
// sets up whatever state the screen shows and returns the scene.
//
//     COMPANION_SCREEN("bag", [] { return BagScene::create(); });

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct ScreenEntry {
    std::string name;
    std::function<Scene*()> build;
    /// Frames (at 1/60 s) to run after showing it, before the picture is taken.
    int settleFrames = 30;
};

class ScreenRegistry {
public:
    static ScreenRegistry& shared();
    bool add(ScreenEntry entry);
    /// In name order.
    std::vector<ScreenEntry> all() const;
    const ScreenEntry* find(const std::string& name) const;

private:
    std::vector<ScreenEntry> entries_;
};

}  // namespace engine

#define COMPANION_SCREEN_CAT2(a, b) a##b
#define COMPANION_SCREEN_CAT(a, b) COMPANION_SCREEN_CAT2(a, b)
/// Registers a screen builder under a name, at start-up.
#define COMPANION_SCREEN(name, ...)                                                         \
    static const bool COMPANION_SCREEN_CAT(companionScreen_, __LINE__) [[maybe_unused]] = \
        ::engine::ScreenRegistry::shared().add(::engine::ScreenEntry{name, __VA_ARGS__})
