#pragma once
// Scene transitions. A transition is a scene that shows the outgoing and the incoming scene
// while it runs and then hands the stage to the incoming one. The incoming scene enters the
// stage when the transition starts; its `onEnterTransitionDidFinish` runs when it ends.

#include "engine/graphics/Node.h"

namespace engine {

class TransitionScene : public Scene {
public:
    bool init(float duration, Scene* incoming);
    Scene* incoming() const { return in_.get(); }
    Scene* outgoing() const { return out_.get(); }
    float duration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity) override;

protected:
    /// Sets up the two scenes' starting places and starts their actions.
    virtual void begin() = 0;
    /// Called when the slide is over.
    void finish();

    Ref<Scene> in_, out_;
    float duration_ = 0;
    bool finished_ = false;
};

enum class SlideFrom { Left, Right, Top, Bottom };

/// The incoming scene slides in from one edge while the outgoing one slides out of the
/// opposite edge. The standard push uses `Right`, the pop `Left`, both 0.3 s.
class SlideTransition : public TransitionScene {
public:
    static SlideTransition* create(float duration, Scene* incoming, SlideFrom from);
    SlideFrom from() const { return from_; }

protected:
    void begin() override;

private:
    SlideFrom from_ = SlideFrom::Right;
};

inline constexpr float kSlideSeconds = 0.3f;

}  // namespace engine
