#include "hosts/jni/JniApplication.h"

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"

namespace jni {

void JniApplication::launch(int frameWidth, int frameHeight) {
    engine::RuntimeOptions options;
    options.headless = true;
    options.windowSize = engine::Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    options.fixedClock = false;
    options.sleepWhenIdle = false;  // the host's renderer sets the pace
    runtime_ = std::make_unique<engine::Runtime>(options);
    if (!runtime_->ok()) {
        engine::logf("the renderer could not start: %s", runtime_->error().c_str());
        return;
    }
    application_ = engine::makeApplication();
    launched_ = application_->didFinishLaunching();
    if (!launched_) engine::logLine("the application did not start");
}

void JniApplication::restoreGraphics() {
    // The textures of the lost context are gone; each is made again from its picture when next drawn.
    engine::TextureCache::shared().dropPlatformTextures();
}

void JniApplication::runFrame() {
    if (launched_ && !background_) runtime_->frame(0);
}

void JniApplication::enterBackground() {
    if (background_ || !launched_) return;
    background_ = true;
    application_->didEnterBackground();
}

void JniApplication::enterForeground() {
    if (!background_ || !launched_) return;
    background_ = false;
    application_->willEnterForeground();
}

}  // namespace jni
