/*
 * Plays a timed change between two scenes and then hands the stage on. The outgoing scene is taken
 * from the Director at init, entering the transition enters the incoming scene and calls begin,
 * and the action begin puts on that scene ends by calling finish. Both scenes are held by counted
 * references while the transition lives.
 */
#include "engine/graphics/Transition.h"

#include "engine/graphics/Action.h"
#include "engine/graphics/Director.h"

namespace engine {

bool TransitionScene::init(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration_ = duration;
    in_ = incoming;
    out_ = Director::shared().runningScene();
    // A scene cannot slide against itself, so out_ stays null then, and each later use checks for
    // that.
    if (out_.get() == in_.get()) out_.reset();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
    begin();
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (out_ && out_->isRunning()) out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // Only a scene that goes with this transition is cleaned up; a covered one stays whole.
    if (out_ && out_->referenceCount() <= 1) out_->cleanup();
}

void TransitionScene::finish() {
    // A second call must not replace the stage again.
    if (finished_) return;
    finished_ = true;
    // Both scenes back to rest: the outgoing one may be shown again later (a pop).
    in_->setVisible(true);
    in_->setPosition(Vec2());
    if (out_) {
        // Stopped before the position is reset, or an unfinished move could shift the scene again.
        out_->stopAllActions();
        out_->setVisible(false);
        out_->setPosition(Vec2());
    }
    Director::shared().replaceScene(in_.get());
}

void TransitionScene::visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity) {
    Scene::visit(canvas, parentToWorld, parentOpacity);
    // Visited first, so the incoming scene is drawn over it.
    if (out_) out_->visit(canvas, parentToWorld, parentOpacity);
    in_->visit(canvas, parentToWorld, parentOpacity);
}

SlideTransition* SlideTransition::create(float duration, Scene* incoming, SlideFrom from) {
    auto* t = new SlideTransition();
    t->from_ = from;
    if (!t->init(duration, incoming)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void SlideTransition::begin() {
    Size s = Director::shared().winSize();
    Vec2 start;
    switch (from_) {
        case SlideFrom::Right: start = Vec2(s.width, 0); break;
        case SlideFrom::Left: start = Vec2(-s.width, 0); break;
        case SlideFrom::Top: start = Vec2(0, s.height); break;
        case SlideFrom::Bottom: start = Vec2(0, -s.height); break;
    }
    in_->setVisible(true);
    in_->setPosition(start);
    in_->runAction(Sequence::create({MoveTo::create(duration_, Vec2()), Call::create([this] { finish(); })}));
    if (out_) {
        out_->setVisible(true);
        out_->setPosition(Vec2());
        // With Right and a width of 800, the incoming scene goes from 800 to 0 while this one goes
        // from 0 to -800.
        out_->runAction(MoveTo::create(duration_, Vec2(-start.x, -start.y)));
    }
}

}  // namespace engine
