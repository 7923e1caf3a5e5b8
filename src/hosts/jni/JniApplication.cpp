#include "hosts/jni/JniApplication.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"

namespace jni {

void JniApplication::launch(int frameWidth, int frameHeight) {
    // The host draws the frames; the director only needs the surface's size for the touches.
    engine::Director::shared().setRenderer(nullptr, engine::Size(static_cast<float>(frameWidth),
                                                                  static_cast<float>(frameHeight)));
    application_ = engine::makeApplication();
    launched_ = application_->didFinishLaunching();
    if (!launched_) engine::logLine("the application did not start");
}

void JniApplication::restoreGraphics() {
    // The textures of the lost context are gone; each is made again from its picture when next drawn.
    engine::TextureCache::shared().dropPlatformTextures();
}

void JniApplication::runFrame() {
    if (!launched_ || background_) return;
    auto& director = engine::Director::shared();
    engine::Scheduler::shared().runFrame(engine::Clock::shared().now());
    director.applyPendingScene();
    director.drawFrame();
    engine::ReleasePool::shared().drain();
}

void JniApplication::enterBackground() {
    if (background_ || !application_) return;
    background_ = true;
    application_->didEnterBackground();
}

void JniApplication::enterForeground() {
    if (!background_ || !application_) return;
    background_ = false;
    application_->willEnterForeground();
}

}  // namespace jni
