#pragma once
// The application as the phone host's renderer runs it: launched on the first surface, on an
// engine runtime that draws offscreen at the surface's size, one frame for each frame the
// renderer draws, on the real clock.

#include <memory>

#include "bridge/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace jni {

class JniApplication final : public app::HostedApplication {
public:
    void launch(int frameWidth, int frameHeight) override;
    void restoreGraphics() override;
    void runFrame() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::Application> application_;
    bool launched_ = false;
    bool background_ = false;
};

}  // namespace jni
