#pragma once
// A headless stage on the fixed clock with the local store in a fresh folder, for the tests
// of the scene bases.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Stage.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/ScratchFolder.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"

class SceneFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const engine::ScratchFolder folder("scene-tests");
        DataBaseManager::configure(StoreOptions{.directory = folder.path(), .useKeyring = false});
    }
    void SetUp() override {
        stage = std::make_unique<Stage>();
        SceneControl::getInstance()->setCurrentScene(nullptr);
    }
    void TearDown() override { stage.reset(); }
    /// Runs frames for `seconds` of the fixed clock.
    void wait(double seconds) {
        const double step = 1.0 / 60;
        for (double t = 0; t < seconds - 1e-9; t += step) stage->frame(step);
    }
    /// Frames until every slide is over.
    void settle() { wait(0.7); }

    /// Counts the posts of a notification.
    struct Counter {
        engine::Ref<engine::Dictionary> target = engine::Dictionary::create();
        std::vector<engine::Ref<engine::Object>> payloads;
        explicit Counter(const char* name) {
            engine::NotificationCenter::shared().observe(target, name,
                                                         [this](engine::Object* o) { payloads.emplace_back(o); });
        }
        std::size_t count() const { return payloads.size(); }
    };

    std::unique_ptr<Stage> stage;
};
