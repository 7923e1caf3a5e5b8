#pragma once
// The screen registry: every screen that can be shown on its own (for the contact sheet of
// `companion-headless screens` and for tests) registers a builder under a name. A builder
// sets up whatever state the screen shows and returns the scene.
//
//     COMPANION_SCREEN("bag", [] { return BagScene::create(); });
//     COMPANION_SCREEN_JOURNEY("bag_full", "tap 背包\nexpect 背包20/20");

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
    /// Instead of a builder: the journey (in the driver's step language) that reaches the
    /// screen from the start, run on a freshly started application against the sandbox.
    std::string journey = {};
};

class ScreenRegistry {
public:
    static ScreenRegistry& shared();
    bool add(ScreenEntry entry);
    /// In name order.
    std::vector<ScreenEntry> all() const;
    const ScreenEntry* find(const std::string& name) const;
    /// Names registered more than once (the later ones were refused).
    const std::vector<std::string>& duplicates() const { return duplicates_; }

private:
    std::vector<ScreenEntry> entries_;
    std::vector<std::string> duplicates_;
};

/// What the registration macros call.
bool registerScreen(std::string name, std::function<Scene*()> build, int settleFrames = 30);
bool registerScreenJourney(std::string name, std::string journey);

}  // namespace engine

#define COMPANION_SCREEN_CAT2(a, b) a##b
#define COMPANION_SCREEN_CAT(a, b) COMPANION_SCREEN_CAT2(a, b)
/// Registers a screen builder under a name, at start-up.
#define COMPANION_SCREEN(name, ...)                                                       \
    static const bool COMPANION_SCREEN_CAT(companionScreen_, __LINE__) [[maybe_unused]] = \
        ::engine::registerScreen(name, __VA_ARGS__)
/// Registers a screen reached by a journey from the start (see `ScreenEntry::journey`).
#define COMPANION_SCREEN_JOURNEY(name, steps)                                             \
    static const bool COMPANION_SCREEN_CAT(companionScreen_, __LINE__) [[maybe_unused]] = \
        ::engine::registerScreenJourney(name, steps)
