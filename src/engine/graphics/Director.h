#pragma once
// The director: the one running scene, scene replacement (with or without a transition),
// the design resolution and its scaling policy, the frame interval, and drawing a frame.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Scene;
class Canvas;

/// How the design resolution maps onto the output.
enum class ResolutionPolicy {
    /// The whole design is visible, scaled uniformly and centred; bars on the long side.
    ShowAll,
};

class Director {
public:
    static Director& shared();

    /// Starts with the first scene (same as replacing with nothing running).
    void runWithScene(Scene* scene);
    /// Shows `scene` in place of the running one from the next frame on; a transition scene
    /// slides and then leaves its incoming scene running.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_.get(); }
    /// The scene that the next frame will show (the running one when none is pending).
    Scene* nextScene() const { return next_ ? next_.get() : running_.get(); }
    /// True while a transition scene runs.
    bool isInTransition() const;
    /// Asks the host to end the frame loop.
    void end();
    bool endRequested() const { return endRequested_; }

    void setDesignResolution(Size size, ResolutionPolicy policy = ResolutionPolicy::ShowAll);
    Size designSize() const { return design_; }
    /// The window's size in design points (the design size under show-all).
    Size winSize() const { return design_; }
    Size visibleSize() const { return design_; }
    Vec2 visibleOrigin() const { return {}; }

    void setFrameInterval(double seconds);
    double frameInterval() const { return frameInterval_; }

    /// The renderer the frame is drawn with (owned by the host) and its size in pixels;
    /// `inMemory`, where the host has it, the output that renderer draws on, in memory.
    void setRenderer(SDL_Renderer* renderer, Size outputPixels, SDL_Surface* inMemory = nullptr);
    SDL_Renderer* renderer() const { return renderer_; }
    Size outputPixels() const { return output_; }
    /// Output pixels per design point.
    float pixelScale() const;
    /// From output pixels (top-left origin) to world coordinates.
    Vec2 pixelsToWorld(Vec2 pixels) const;
    Vec2 worldToPixels(Vec2 world) const;

    /// Applies a pending scene change (the start of a frame).
    void applyPendingScene();
    /// Draws the running scene and presents it.
    void drawFrame();
    /// Number of frames drawn so far.
    std::uint64_t frameCount() const { return frames_; }

    /// Ends the running scene and forgets everything (shutdown, tests).
    void reset();

private:
    Ref<Scene> running_, next_;
    bool sendCleanupToOld_ = true;
    bool endRequested_ = false;
    Size design_{720, 1280};
    double frameInterval_ = 1.0 / 60;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* inMemory_ = nullptr;
    Size output_{720, 1280};
    std::uint64_t frames_ = 0;
};

}  // namespace engine
