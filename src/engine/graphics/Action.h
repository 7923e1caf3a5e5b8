#pragma once
// Actions change a node over time: move, fade, scale, rotate, wait, call, and their
// sequences and repetitions. They run on the scheduler's frame tick while their node is on
// the stage, and each is used on one node at a time (`clone()` for another).

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Geometry.h"

namespace engine {

class Node;

class Action : public Object {
public:
    /// Begins on `target` (borrowed; the node holds its actions).
    virtual void start(Node* target);
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop();
    virtual Action* clone() const = 0;
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

/// An action of a fixed duration; `update(t)` with t from 0 to 1.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : duration_(duration) {}
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return started_ && elapsed_ >= duration_ - 1e-4f; }
    virtual void update(float t) {}

protected:
    float duration_;
    float elapsed_ = 0;
    bool started_ = false;
};

class MoveTo : public TimedAction {
public:
    static MoveTo* create(float duration, Vec2 to);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    MoveTo(float d, Vec2 to) : TimedAction(d), to_(to) {}
    Vec2 from_, to_;
};

class MoveBy : public TimedAction {
public:
    static MoveBy* create(float duration, Vec2 by);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    MoveBy(float d, Vec2 by) : TimedAction(d), by_(by) {}
    Vec2 from_, by_;
};

class FadeTo : public TimedAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    FadeTo(float d, std::uint8_t to) : TimedAction(d), to_(to) {}
    std::uint8_t from_ = 255, to_;
};

struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

class ScaleTo : public TimedAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    ScaleTo(float d, float sx, float sy) : TimedAction(d), toX_(sx), toY_(sy) {}
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class ScaleBy : public TimedAction {
public:
    static ScaleBy* create(float duration, float factor);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    ScaleBy(float d, float f) : TimedAction(d), factor_(f) {}
    float fromX_ = 1, fromY_ = 1, factor_;
};

class RotateBy : public TimedAction {
public:
    static RotateBy* create(float duration, float degrees);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    RotateBy(float d, float deg) : TimedAction(d), by_(deg) {}
    float from_ = 0, by_;
};

class Delay : public TimedAction {
public:
    static Delay* create(float duration);
    Action* clone() const override;

private:
    explicit Delay(float d) : TimedAction(d) {}
};

/// Calls a function once, at once.
class Call : public TimedAction {
public:
    static Call* create(std::function<void()> fn);
    void update(float t) override;
    Action* clone() const override;

private:
    explicit Call(std::function<void()> fn) : TimedAction(0), fn_(std::move(fn)) {}
    std::function<void()> fn_;
    bool called_ = false;
};

/// Runs actions one after the other.
class Sequence : public TimedAction {
public:
    static Sequence* create(std::vector<TimedAction*> actions);
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Action* clone() const override;

private:
    Sequence() : TimedAction(0) {}
    std::vector<Ref<TimedAction>> actions_;
    std::size_t current_ = 0;
};

/// Runs actions side by side; done when the longest is.
class Spawn : public TimedAction {
public:
    static Spawn* create(std::vector<TimedAction*> actions);
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Action* clone() const override;

private:
    Spawn() : TimedAction(0) {}
    std::vector<Ref<TimedAction>> actions_;
};

/// Runs an action `times` times.
class Repeat : public TimedAction {
public:
    static Repeat* create(TimedAction* action, int times);
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Action* clone() const override;

private:
    Repeat() : TimedAction(0) {}
    Ref<TimedAction> action_;
    int times_ = 1, done_ = 0;
};

/// Runs an action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(TimedAction* action);
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    Action* clone() const override;

private:
    Ref<TimedAction> action_;
};

/// Runs the actions of every node; one per-frame update with the scheduler while any runs.
class ActionManager {
public:
    static ActionManager& shared();
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeAll(Node* target);
    void removeByTag(Node* target, int tag);
    std::size_t count(const Node* target) const;
    /// Actions that are running (their node on the stage).
    std::size_t runningCount() const;
    void update(float dt);
    /// A node entered the stage: its actions run again.
    void resume(const Node* target);
    void clear();

private:
    struct Entry {
        Ref<Action> action;
        Node* target;
        std::weak_ptr<void> alive;
    };
    void ensureTicking();
    std::vector<Entry> entries_;
};

}  // namespace engine
