#pragma once
// A running scene on the headless engine, and real touches through the dispatcher, for the
// widgets' touch tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/controls/TextField.h"
#include "engine/controls/Touch.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Runtime.h"

class WidgetStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!runtime()) runtime() = std::make_unique<engine::Runtime>(engine::RuntimeOptions{});
        engine::FileUtils::shared().addSearchPath("simplified", true);  // the edition's own pictures
    }

    static void TearDownTestSuite() {
        engine::ReleasePool::shared().drain();
        engine::TextureCache::shared().removeAll();
    }

    void SetUp() override {
        engine::TextureCache::shared().clearMissingPictures();
        engine::TouchDispatcher::shared().clear();
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        engine::Director::shared().applyPendingScene();
    }

    void TearDown() override {
        EXPECT_TRUE(engine::TextureCache::shared().missingPictures().empty())
            << "missing picture: " << engine::TextureCache::shared().missingPictures().front();
        if (auto* field = engine::TextInput::shared().attached()) field->detachWithIME();
        engine::Director::shared().reset();
        engine::TouchDispatcher::shared().clear();
        engine::ReleasePool::shared().drain();
    }

    // A finger that goes down at `from`, moves through `via` and lifts at `to`.
    void touch(engine::Vec2 from, engine::Vec2 to) { touch(from, {}, to, false); }
    void tap(engine::Vec2 at) { touch(at, at); }
    void touch(engine::Vec2 from, engine::Vec2 via, engine::Vec2 to, bool moveVia = true) {
        auto& d = engine::TouchDispatcher::shared();
        d.touchBegan(1, from);
        if (moveVia) d.touchMoved(1, via);
        d.touchMoved(1, to);
        d.touchEnded(1, to);
    }
    void down(engine::Vec2 at) { engine::TouchDispatcher::shared().touchBegan(1, at); }
    void move(engine::Vec2 to) { engine::TouchDispatcher::shared().touchMoved(1, to); }
    void up(engine::Vec2 at) { engine::TouchDispatcher::shared().touchEnded(1, at); }
    void cancel() { engine::TouchDispatcher::shared().touchCancelled(1); }

    /// Runs `seconds` of frames on the fixed clock.
    void wait(double seconds) { runtime()->frames(static_cast<int>(seconds * 60 + 0.5)); }

    /// The centre of a node in world coordinates.
    static engine::Vec2 centreOf(const engine::Node* node) { return node->worldBoundingBox().center(); }

    engine::Scene* scene = nullptr;

private:
    static std::unique_ptr<engine::Runtime>& runtime() {
        static std::unique_ptr<engine::Runtime> r;
        return r;
    }
};

/// A handler that takes every touch at a priority and counts what it saw.
class TouchProbe : public engine::Make<TouchProbe, engine::Layer> {
public:
    bool init(int priority, bool swallow) {
        if (!engine::Layer::init()) return false;
        setTouchPriority(priority);
        setSwallowsTouches(swallow);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch&) override {
        ++began;
        return true;
    }
    void onTouchEnded(engine::Touch&) override { ++ended; }
    int began = 0, ended = 0;
};
