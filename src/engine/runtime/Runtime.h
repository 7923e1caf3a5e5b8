#pragma once
// The runtime: the platform window (or the offscreen canvas), the frame loop and the bridge
// from platform events to the engine (touches, the back key, text input).
//
// One frame: run the work handed to the main thread, read input, run the scheduler, apply a
// pending scene change, draw, drain the release pool. When nothing moves (no action, no
// per-frame update, no touch) a windowed loop sleeps until the next event or timer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

struct RuntimeOptions {
    /// Offscreen (software renderer, no window, no display needed).
    bool headless = true;
    /// The window's size in points (desktop) or the offscreen size in pixels (headless).
    Size windowSize{720, 1280};
    std::string title = "云溪门";
    /// The fixed clock that tests advance (headless) instead of the real one.
    bool fixedClock = true;
    /// Whether the windowed loop may sleep while idle.
    bool sleepWhenIdle = true;
};

class Runtime {
public:
    /// Brings up the platform (video, images, fonts) and the renderer.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const RuntimeOptions& options() const { return options_; }

    /// One frame; `dt` seconds advance the fixed clock (ignored on the real clock).
    void frame(double dt);
    /// Runs `n` frames of the frame interval on the fixed clock.
    void frames(int n);
    /// The windowed loop, until the window closes or the director ends. `oneFrame` runs each
    /// frame (the host's way in to the application); without it, `frame`.
    int loop(const std::function<void()>& oneFrame = {});
    /// True once the window was closed or the director ended.
    bool quitRequested() const;
    /// Frames run so far.
    std::uint64_t frameCount() const { return frames_; }
    /// Frames that drew a picture (a frame with nothing changed draws none).
    std::uint64_t drawnFrameCount() const { return drawnFrames_; }
    /// True when something wants the next frame at once (actions, updates, touches, a scene
    /// change, queued work).
    bool isBusy() const;

    /// Writes the last drawn frame as PNG. Headless: the offscreen picture; windowed: read
    /// back from the window.
    bool savePNG(const std::string& path);
    /// Draws a frame now (without advancing time) so that a picture shows the current state.
    void redraw();

    /// Called for every drawn frame (benchmarks).
    void setFrameObserver(std::function<void()> fn) { onFrame_ = std::move(fn); }
    /// Called with true when the window goes to the background (minimised), false when back.
    void setLifecycleObserver(std::function<void(bool background)> fn) { onLifecycle_ = std::move(fn); }

private:
    void pollEvents(bool mayWait);
    void handleEvent(const void* event);
    void drawAndPresent();

    RuntimeOptions options_;
    bool ok_ = false;
    std::string error_;
    void* window_ = nullptr;  // SDL_Window*
    void* renderer_ = nullptr;  // SDL_Renderer*
    void* surface_ = nullptr;  // SDL_Surface* (headless)
    std::uint32_t wakeEvent_ = 0;
    bool quit_ = false;
    bool mouseDown_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t drawnFrames_ = 0;
    std::uint64_t drawnGeneration_ = 0;
    std::function<void()> onFrame_;
    std::function<void(bool)> onLifecycle_;
};

}  // namespace engine
