/*
 * Steps timed changes on nodes and combines them in series, side by side and in loops.
 * ActionManager::add() stores an entry and starts the action; each scheduler tick then calls
 * update(), which steps the entries whose node is on the stage. TimedAction::step() turns elapsed
 * time into a fraction from 0 to 1 and hands it to the action's own update(). Containers drive
 * their children through the same start, step and stop calls, so they can be nested. Removal marks
 * an entry with a null target, and the manager's update() sweeps marked entries once its loop is
 * over.
 */
#include "engine/graphics/Action.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/graphics/Node.h"

namespace engine {

namespace {
template <class T>
T* pooled(T* a) {
    a->autorelease();
    return a;
}
}  // namespace

void Action::start(Node* target) { target_ = target; }
void Action::stop() { target_ = nullptr; }

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    started_ = true;
    // With no duration the update happens at once, inside start(). This is how a Call fires as
    // soon as it is started.
    if (duration_ <= 0) update(0);
}

void TimedAction::step(float dt) {
    if (!started_) return;
    elapsed_ += dt;
    // The fraction is capped at 1, so a late frame cannot overshoot: with a duration of 2 and 2.5
    // seconds elapsed, 1.25 becomes 1. The test on the duration also avoids dividing by zero.
    float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    update(t);
}

MoveTo* MoveTo::create(float d, Vec2 to) { return pooled(new MoveTo(d, to)); }
void MoveTo::start(Node* t) {
    // The starting value is read before the base start(), because that one calls update(0) for a
    // zero duration and update() already needs from_. The other actions with a starting value keep
    // the same order.
    from_ = t->position();
    TimedAction::start(t);
}
void MoveTo::update(float t) {
    if (target_) target_->setPosition(from_ + (to_ - from_) * t);
}
Action* MoveTo::clone() const { return MoveTo::create(duration_, to_); }

MoveBy* MoveBy::create(float d, Vec2 by) { return pooled(new MoveBy(d, by)); }
void MoveBy::start(Node* t) {
    from_ = t->position();
    TimedAction::start(t);
}
void MoveBy::update(float t) {
    if (target_) target_->setPosition(from_ + by_ * t);
}
Action* MoveBy::clone() const { return MoveBy::create(duration_, by_); }

FadeTo* FadeTo::create(float d, std::uint8_t o) { return pooled(new FadeTo(d, o)); }
void FadeTo::start(Node* t) {
    from_ = t->opacity();
    TimedAction::start(t);
}
void FadeTo::update(float t) {
    // Adding 0.5 makes the cast round to nearest instead of cutting off. Fading from 255 to 0,
    // halfway gives 255 - 127.5 + 0.5 = 128, and the end gives 0.5, which becomes 0.
    if (target_) target_->setOpacity(static_cast<std::uint8_t>(from_ + (static_cast<float>(to_) - from_) * t + 0.5f));
}
Action* FadeTo::clone() const { return FadeTo::create(duration_, to_); }

ScaleTo* ScaleTo::create(float d, float s) { return pooled(new ScaleTo(d, s, s)); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) { return pooled(new ScaleTo(d, sx, sy)); }
void ScaleTo::start(Node* t) {
    fromX_ = t->scaleX();
    fromY_ = t->scaleY();
    TimedAction::start(t);
}
void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(fromX_ + (toX_ - fromX_) * t);
    target_->setScaleY(fromY_ + (toY_ - fromY_) * t);
}
Action* ScaleTo::clone() const { return ScaleTo::create(duration_, toX_, toY_); }

ScaleBy* ScaleBy::create(float d, float f) { return pooled(new ScaleBy(d, f)); }
void ScaleBy::start(Node* t) {
    fromX_ = t->scaleX();
    fromY_ = t->scaleY();
    TimedAction::start(t);
}
void ScaleBy::update(float t) {
    if (!target_) return;
    // The factor applies to the scale found at start: from 2 with factor 3, halfway gives 2 * (1 +
    // 2 * 0.5) = 4 and the end gives 6.
    target_->setScaleX(fromX_ * (1 + (factor_ - 1) * t));
    target_->setScaleY(fromY_ * (1 + (factor_ - 1) * t));
}
Action* ScaleBy::clone() const { return ScaleBy::create(duration_, factor_); }

RotateBy* RotateBy::create(float d, float deg) { return pooled(new RotateBy(d, deg)); }
void RotateBy::start(Node* t) {
    from_ = t->rotation();
    TimedAction::start(t);
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(from_ + by_ * t);
}
Action* RotateBy::clone() const { return RotateBy::create(duration_, by_); }

Delay* Delay::create(float d) { return pooled(new Delay(d)); }
Action* Delay::clone() const { return Delay::create(duration_); }

Call* Call::create(std::function<void()> fn) { return pooled(new Call(std::move(fn))); }
void Call::update(float) {
    // A zero-duration action gets update() from start() and again from the first step(), so the
    // flag keeps the function to one call. It is set before the call, which also covers a function
    // that leads back here.
    if (called_) return;
    called_ = true;
    if (fn_) fn_();
}
Action* Call::clone() const { return Call::create(fn_); }

// --- Sequence ----------------------------------------------------------------------------

Sequence* Sequence::create(std::vector<TimedAction*> actions) {
    auto* s = new Sequence();
    for (auto* a : actions)
        if (a) {
            // Null entries are skipped. The list holds references, so the children live as long as
            // the sequence, and the durations add up to the total.
            s->actions_.emplace_back(a);
            s->duration_ += a->duration();
        }
    return pooled(s);
}

void Sequence::start(Node* target) {
    Action::start(target);
    started_ = true;
    elapsed_ = 0;
    current_ = 0;
    if (!actions_.empty()) actions_[0]->start(target);
    // A step of no time runs through leading actions that are already done, so a Call at the
    // front, and the action after it, start now and not a frame later.
    step(0);
}

void Sequence::step(float dt) {
    // Carry left-over time into the next action so that timing stays exact.
    while (current_ < actions_.size()) {
        auto& a = actions_[current_];
        // Read before the step, to tell how much of dt this action needed. With actions of 0.5 and
        // 1 second and a first step of 0.7, the first uses 0.5 and the second is started and
        // stepped by the remaining 0.2.
        float before = a->elapsed();
        a->step(dt);
        if (!a->isDone()) return;
        float used = a->duration() - before;
        dt = std::max(0.0f, dt - std::max(0.0f, used));
        a->stop();
        // The index moves on before the next start(), so a stop() called from inside that start()
        // reaches the right child. A null target means that the step just made has stopped the
        // sequence, and nothing more may start.
        if (++current_ < actions_.size() && target_) actions_[current_]->start(target_);
        else break;
        // Starting a child can run a Call whose function stops this sequence, so the target is
        // checked again.
        if (!target_) return;
    }
}

bool Sequence::isDone() const { return started_ && current_ >= actions_.size(); }
void Sequence::stop() {
    // Earlier children were stopped as they finished and later ones have not started, so the
    // current one is enough.
    if (current_ < actions_.size()) actions_[current_]->stop();
    Action::stop();
}
Action* Sequence::clone() const {
    std::vector<TimedAction*> copies;
    // The cast relies on every TimedAction cloning to a TimedAction; a new subclass must keep to
    // that.
    for (auto& a : actions_) copies.push_back(static_cast<TimedAction*>(a->clone()));
    return Sequence::create(copies);
}

// --- Spawn -------------------------------------------------------------------------------

Spawn* Spawn::create(std::vector<TimedAction*> actions) {
    auto* s = new Spawn();
    for (auto* a : actions)
        if (a) {
            s->actions_.emplace_back(a);
            // The longest child sets the duration: children of 1, 3 and 2 seconds give 3.
            s->duration_ = std::max(s->duration_, a->duration());
        }
    return pooled(s);
}

void Spawn::start(Node* target) {
    Action::start(target);
    started_ = true;
    for (auto& a : actions_) a->start(target);
}

void Spawn::step(float dt) {
    for (auto& a : actions_)
        if (!a->isDone()) a->step(dt);
}

bool Spawn::isDone() const {
    // With no children all_of is true, so an empty spawn is done as soon as it is started.
    return started_ && std::all_of(actions_.begin(), actions_.end(), [](auto& a) { return a->isDone(); });
}
void Spawn::stop() {
    for (auto& a : actions_) a->stop();
    Action::stop();
}
Action* Spawn::clone() const {
    std::vector<TimedAction*> copies;
    for (auto& a : actions_) copies.push_back(static_cast<TimedAction*>(a->clone()));
    return Spawn::create(copies);
}

// --- Repeat ------------------------------------------------------------------------------

Repeat* Repeat::create(TimedAction* action, int times) {
    auto* r = new Repeat();
    r->action_ = action;
    // A count below 1 is raised to 1, and the total follows from it: 3 rounds of 0.5 seconds last
    // 1.5.
    r->times_ = std::max(1, times);
    r->duration_ = action ? action->duration() * static_cast<float>(r->times_) : 0;
    return pooled(r);
}

void Repeat::start(Node* target) {
    Action::start(target);
    started_ = true;
    done_ = 0;
    if (action_) action_->start(target);
}

void Repeat::step(float dt) {
    if (!action_ || done_ >= times_) return;
    action_->step(dt);
    if (action_->isDone()) {
        action_->stop();
        // At most one round ends per step. The target is null here if the child's step stopped
        // this action, and then no new round begins.
        if (++done_ < times_ && target_) action_->start(target_);
    }
}

bool Repeat::isDone() const { return started_ && (!action_ || done_ >= times_); }
void Repeat::stop() {
    if (action_) action_->stop();
    Action::stop();
}
Action* Repeat::clone() const {
    return Repeat::create(action_ ? static_cast<TimedAction*>(action_->clone()) : nullptr, times_);
}

RepeatForever* RepeatForever::create(TimedAction* action) {
    auto* r = new RepeatForever();
    r->action_ = action;
    return pooled(r);
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    if (action_) action_->start(target);
}

void RepeatForever::step(float dt) {
    // Since isDone() is false at all times, the loop ends through stop(), which clears the target
    // tested here.
    if (!action_ || !target_) return;
    action_->step(dt);
    if (action_->isDone()) {
        action_->stop();
        action_->start(target_);
    }
}

void RepeatForever::stop() {
    if (action_) action_->stop();
    Action::stop();
}
Action* RepeatForever::clone() const {
    return RepeatForever::create(action_ ? static_cast<TimedAction*>(action_->clone()) : nullptr);
}

// --- ActionManager -----------------------------------------------------------------------

namespace {
// The scheduler's owner of the one per-frame tick that runs every action.
class ActionTicker : public Make<ActionTicker> {};
ActionTicker* ticker() {
    static Ref<ActionTicker> t = [] {
        auto* object = new ActionTicker();  // lives for the process
        return Ref<ActionTicker>(object);
    }();
    return t.get();
}
}  // namespace

ActionManager& ActionManager::shared() {
    // Never destroyed: objects that end while the process exits still reach it.
    static auto* m = new ActionManager();
    return *m;
}

void ActionManager::resume(const Node* target) {
    // update() gives up its tick when no node with actions is on the stage, so a returning node
    // has to ask for it again. Without entries for the node there is nothing to wake.
    if (count(target) > 0) ensureTicking();
}

void ActionManager::ensureTicking() {
    auto& s = Scheduler::shared();
    // The ticker object and the key together name this registration; update() and clear() must
    // pass the same pair to end it.
    if (!s.isScheduled(ticker(), "actions")) s.scheduleUpdate(ticker(), "actions", [this](float dt) { update(dt); });
}

void ActionManager::add(Action* action, Node* target) {
    if (!action || !target) return;
    // The entry goes in before start(), so a function run during start() can already find and
    // remove the action. The node is not owned: its lifeline tells later whether the raw pointer
    // may still be used.
    entries_.push_back({Ref<Action>(action), target, target->lifeline()});
    action->start(target);
    ensureTicking();
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action && e.target) {
            e.action->stop();
            // The entry is marked and not erased, because this may be called from an action that
            // update() is stepping, and erasing would shift the indices of its loop.
            e.target = nullptr;
        }
}

void ActionManager::removeAll(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) {
            e.action->stop();
            e.target = nullptr;
        }
}

void ActionManager::removeByTag(Node* target, int tag) {
    for (auto& e : entries_)
        if (e.target == target && e.action->tag() == tag) {
            e.action->stop();
            e.target = nullptr;
            // Stops at the first match, so further actions with the same tag on this node go on.
            return;
        }
}

std::size_t ActionManager::count(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == target; }));
}

std::size_t ActionManager::runningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        // The lifeline is tested before the node is touched, as the pointer may outlive the node.
        return e.target && !e.alive.expired() && e.target->isRunning();
    }));
}

void ActionManager::update(float dt) {
    // Entries added while stepping wait for the next frame.
    std::size_t n = entries_.size();
    // The second bound matters when a step calls clear() and the list becomes shorter than n.
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry e = entries_[i];  // a copy: stepping may add entries
        if (!e.target || e.alive.expired()) continue;
        if (!e.target->isRunning()) continue;
        // Holds the node through the step, in case the action's function drops the last other
        // reference to it.
        Ref<Node> keep(e.target);
        e.action->step(dt);
        // The step may have cleared or refilled the list, so slot i is finished off only if it
        // still holds this action and has not been removed meanwhile.
        if (e.action->isDone() && i < entries_.size() && entries_[i].action.get() == e.action.get() &&
            entries_[i].target) {
            entries_[i].action->stop();
            entries_[i].target = nullptr;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.target || e.alive.expired(); });
    // Nothing moves while only off-stage nodes hold actions: let the loop sleep until one
    // of them enters the stage again.
    if (runningCount() == 0) Scheduler::shared().unschedule(ticker(), "actions");
}

void ActionManager::clear() {
    // Drops the references without calling stop() on the actions.
    entries_.clear();
    Scheduler::shared().unschedule(ticker(), "actions");
}

}  // namespace engine
