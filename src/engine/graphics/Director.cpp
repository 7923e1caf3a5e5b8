#include "engine/graphics/Director.h"

#include <SDL.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/Transition.h"

namespace engine {

Director& Director::shared() {
    // Never destroyed: its scenes would end after the singletons they still reach.
    static auto* d = new Director();
    return *d;
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    next_ = scene;
    Redraw::needed();
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(running_.get()) != nullptr ||
           dynamic_cast<TransitionScene*>(next_.get()) != nullptr;
}

void Director::end() { endRequested_ = true; }

void Director::setDesignResolution(Size size, ResolutionPolicy) {
    if (!size.empty()) design_ = size;
    Redraw::needed();
}

void Director::setFrameInterval(double seconds) {
    if (seconds > 0) frameInterval_ = seconds;
}

void Director::setRenderer(SDL_Renderer* renderer, Size outputPixels, SDL_Surface* inMemory) {
    renderer_ = renderer;
    inMemory_ = renderer ? inMemory : nullptr;
    output_ = outputPixels;
    Redraw::needed();
}

float Director::pixelScale() const { return Canvas(nullptr, output_, design_).pixelScale(); }
Vec2 Director::pixelsToWorld(Vec2 p) const { return Canvas(nullptr, output_, design_).fromPixels(p); }
Vec2 Director::worldToPixels(Vec2 w) const { return Canvas(nullptr, output_, design_).toPixels(w); }

void Director::applyPendingScene() {
    // A transition ending replaces itself with its incoming scene, so loop until settled.
    for (int guard = 0; next_ && guard < 4; ++guard) {
        Ref<Scene> old = running_;
        Ref<Scene> next = next_;
        next_.reset();
        bool oldIsTransition = dynamic_cast<TransitionScene*>(old.get()) != nullptr;
        bool nextIsTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;
        if (!nextIsTransition && old) {
            if (old != next) {
                old->onExitTransitionDidStart();
                old->onExit();
                // A scene that someone else still holds (a covered scene of a stack) keeps its
                // timers and actions for when it comes back; one about to go is cleaned up.
                // Held here by `old` and `running_`.
                if (sendCleanupToOld_ && old->referenceCount() <= 2) old->cleanup();
            }
        }
        running_ = next;
        if (!oldIsTransition && running_ && !running_->isRunning()) {
            running_->onEnter();
            if (!nextIsTransition) running_->onEnterTransitionDidFinish();
        }
    }
}

void Director::drawFrame() {
    if (!renderer_) return;
    Canvas canvas(renderer_, output_, design_, inMemory_);
    canvas.clear(Color4(0, 0, 0, 255));
    if (running_) running_->visit(canvas, Affine(), 1.0f);
    ++frames_;
}

void Director::reset() {
    next_.reset();
    if (running_) {
        Ref<Scene> old = running_;
        running_.reset();
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
    }
    endRequested_ = false;
    Redraw::needed();
}

}  // namespace engine
