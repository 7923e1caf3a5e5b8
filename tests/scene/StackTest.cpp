// The scene stack: push, pop, pop to the root and a new root, with the back key's rules and
// the observers of covered scenes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage.h"
#include "engine/controls/Keypad.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Transition.h"
#include "scene/stack/BasicScene.h"
#include "scene/stack/SceneControl.h"

namespace {

// Names in order of destruction, added by ~Probe. A list and not a set, so that a scene destroyed
// twice would show as a count of 2.
std::vector<std::string> g_destroyed;

/// A scene that counts its entries and the pings it hears.
class Probe : public engine::Make<Probe, BasicScene> {
public:
    std::string name;
    int entries = 0;
    int pings = 0;

    // The name is stored before the base init runs, so the destructor has it to report even if
    // that init fails.
    bool init(std::string n) {
        name = std::move(n);
        return BasicScene::init();
    }
    // A test can ask by name whether a scene is gone when its own raw pointer may no longer be
    // followed.
    ~Probe() override { g_destroyed.push_back(name); }
    // Runs again each time the scene is entered, so the same target and name are observed
    // repeatedly. The centre has to replace the earlier registration; if it added one, a single
    // post would raise pings by two after the second entry.
    void addAllNotification() override {
        ++entries;
        engine::NotificationCenter::shared().observe(this, "ping", [this](engine::Object*) { ++pings; });
    }
};

// Starts each test with A entered as the root and no slide under way. The stack, director and pool
// are shared by the whole process, so SetUp and TearDown clear them around the test.
class Stack : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared here and not in TearDown, because TearDown itself lets scenes go and their
        // destructors add names.
        g_destroyed.clear();
        SceneControl::getInstance()->setCurrentScene(nullptr);
        root = Probe::create("A");
        engine::Director::shared().runWithScene(root);
        // Runs 40 frames of 1/60 s, about 0.67 s, which leaves ample room for a 0.3 s slide of 18
        // frames.
        settle();
    }
    void TearDown() override {
        // The test's own reference goes first, then the director's, and the drain comes last to
        // drop what the pool still holds.
        root.reset();
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
    }
    /// Frames until every 0.3 s slide is over and the pool has been drained.
    void settle() { stage.frames(40); }
    void frames(int n) { stage.frames(n); }
    // The result is a plain pointer that keeps nothing alive. Once the scene is popped and the
    // frames have run it dangles, so tests then ask destroyed() by name.
    Probe* push(BasicScene* from, const std::string& name, bool animated = true) {
        Probe* next = Probe::create(name);
        from->pushSenc(next, animated);
        return next;
    }
    static engine::Scene* running() { return engine::Director::shared().runningScene(); }
    static BasicScene* current() { return SceneControl::getInstance()->getCurrentScene(); }
    static bool destroyed(const std::string& name) {
        return std::find(g_destroyed.begin(), g_destroyed.end(), name) != g_destroyed.end();
    }
    /// The direction of the slide now running, if one is.
    static std::optional<engine::SlideFrom> slide() {
        // The cast gives null both when no scene is waiting and when the waiting one is no slide,
        // so either case reads as no direction. Tests call this straight after a push or pop,
        // before a frame has run.
        auto* t = dynamic_cast<engine::SlideTransition*>(engine::Director::shared().nextScene());
        if (!t) return std::nullopt;
        return t->from();
    }

    Stage stage;
    engine::Ref<Probe> root;
};

TEST_F(Stack, PushLinksTheScenesAndSlidesInFromTheRight) {
    Probe* b = push(root, "B");
    // The stack changes at once, while the director's running scene becomes B after the slide;
    // hence the checks on both sides of settle().
    EXPECT_EQ(current(), b);
    EXPECT_EQ(slide(), engine::SlideFrom::Right);
    settle();
    EXPECT_EQ(running(), b);
    EXPECT_EQ(b->getParentScene(), root.get());
    EXPECT_EQ(root->getChildScene(), b);
    EXPECT_TRUE(b->isEntered());
    EXPECT_FALSE(root->isEntered());
}

TEST_F(Stack, PopToRootUnwindsTheChainWithALeftSlide) {
    Probe* b = push(root, "B");
    settle();
    Probe* c = push(b, "C");
    settle();
    // The chain is A, B, C. One call from the top must drop both C and B, and neither b nor c may
    // be followed after the next settle().
    c->popSenceToRoot(true);
    EXPECT_EQ(current(), root.get());
    EXPECT_EQ(slide(), engine::SlideFrom::Left);
    settle();
    EXPECT_EQ(running(), root.get());
    EXPECT_TRUE(destroyed("B"));
    EXPECT_TRUE(destroyed("C"));
    EXPECT_EQ(root->getChildScene(), nullptr);
}

TEST_F(Stack, NewRootDiscardsTheWholeChain) {
    Probe* b = push(root, "B");
    settle();
    engine::Ref<Probe> x = Probe::create("X");
    root.reset();  // from now on only the stack holds A
    b->pushSencToRoot(x, true);
    EXPECT_EQ(slide(), engine::SlideFrom::Right);
    settle();
    EXPECT_EQ(running(), x.get());
    EXPECT_TRUE(destroyed("A"));
    EXPECT_TRUE(destroyed("B"));
    EXPECT_EQ(x->getParentScene(), nullptr);

    int closes = 0;
    engine::Ref<engine::Dictionary> listener = engine::Dictionary::create();
    engine::NotificationCenter::shared().observe(listener, "closeAPP", [&](engine::Object*) { ++closes; });
    // X has no parent now, so the back key posts closeAPP instead of popping. The post is
    // delivered within the call, so no frame is needed before the count is read.
    engine::KeypadDispatcher::shared().backPressed();
    EXPECT_EQ(closes, 1);
}

TEST_F(Stack, PoppingARootChangesNothing) {
    Probe* b = push(root, "B");
    settle();
    b->popSence(true);
    EXPECT_EQ(current(), root.get()) << "the parent is current before the slide ends";
    settle();
    // A has no parent, so both calls must leave the stack and the director as they are. The two
    // frames after them would bring in a scene queued by mistake.
    root->popSence(true);
    root->popSenceToRoot(true);
    frames(2);
    EXPECT_EQ(running(), root.get());
    EXPECT_EQ(current(), root.get());
    EXPECT_FALSE(slide().has_value());
}

TEST_F(Stack, APoppedSceneLeavesItsParentsNewerChildLinked) {
    Probe* b = push(root, "B");
    settle();
    // Without a slide the scene change still waits for the next frame, so B is alive while C takes
    // its place as A's child. When B is let go it may clear A's child link only if that link still
    // points to B.
    b->popSence(false);
    Probe* c = push(root, "C", false);  // in the same frame, before B is let go
    settle();
    // The link checks mean something only after B's end, since that is the moment the link to C
    // could be lost.
    ASSERT_TRUE(destroyed("B"));
    EXPECT_EQ(engine::Director::shared().runningScene(), c);
    EXPECT_EQ(root->getChildScene(), c);
    EXPECT_EQ(root->getEndChild(), c);
}

TEST_F(Stack, BackKeyPopsOnceAndNeverDuringTheEntrySlide) {
    Probe* b = push(root, "B");
    // Five frames are about 0.08 s of the 0.3 s slide.
    frames(5);  // B's entry slide runs
    engine::KeypadDispatcher::shared().backPressed();
    EXPECT_EQ(current(), b) << "no pop during the entry transition";
    settle();
    // Two presses with no frame between them: the first starts the pop of B, and the second
    // arrives during the slide back to A and must do nothing.
    engine::KeypadDispatcher::shared().backPressed();
    engine::KeypadDispatcher::shared().backPressed();
    settle();
    EXPECT_EQ(running(), root.get());
    EXPECT_TRUE(destroyed("B"));
    EXPECT_EQ(std::count(g_destroyed.begin(), g_destroyed.end(), "A"), 0) << "the second press popped again";
}

TEST_F(Stack, RootClosesTheApplicationOnlyAfterItsEntrySlide) {
    int closes = 0;
    engine::Ref<engine::Dictionary> listener = engine::Dictionary::create();
    engine::NotificationCenter::shared().observe(listener, "closeAPP", [&](engine::Object*) { ++closes; });
    engine::Ref<Probe> x = Probe::create("X");
    // X becomes a root by way of a slide, so the first press falls inside the slide and is
    // ignored, and the second, after it, closes.
    root->pushSencToRoot(x, true);
    frames(5);
    engine::KeypadDispatcher::shared().backPressed();
    EXPECT_EQ(closes, 0);
    settle();
    engine::KeypadDispatcher::shared().backPressed();
    EXPECT_EQ(closes, 1);
}

TEST_F(Stack, CoveredScenesKeepTheirObserversOnceEachUntilDestroyed) {
    Probe* b = push(root, "B");
    settle();
    engine::post("ping");
    EXPECT_EQ(root->pings, 1) << "a covered scene hears its replies";
    EXPECT_EQ(b->pings, 1);
    b->popSence(true);
    settle();
    // One entry comes from SetUp and one from the return after B's pop.
    EXPECT_EQ(root->entries, 2) << "observers are registered again on every entry";
    engine::post("ping");
    // One ping while covered and one now make 2; a doubled registration would make 3.
    EXPECT_EQ(root->pings, 2) << "registered once, however many entries";
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount("ping"), 1u) << "the popped scene's observer ended";
}

TEST_F(Stack, ACoveredSceneThatPopsReleasesEveryoneOnce) {
    Probe* b = push(root, "B");
    settle();
    push(b, "C");
    settle();
    // B sits in the middle of A, B, C. Its pop has to take C along and return to A, with one
    // destructor run for each of the two.
    b->popSence(true);  // a covered scene reacting to a notification
    settle();
    EXPECT_EQ(running(), root.get());
    EXPECT_EQ(std::count(g_destroyed.begin(), g_destroyed.end(), "B"), 1);
    EXPECT_EQ(std::count(g_destroyed.begin(), g_destroyed.end(), "C"), 1);
    EXPECT_EQ(root->getChildScene(), nullptr);
}

// Uses no stage, so no frame drains the pool and the test does it by hand.
TEST(SceneControlStore, KeepsReplacesAndDeletesByKey) {
    SceneControl* control = SceneControl::getInstance();
    engine::Ref<engine::Dictionary> first = engine::Dictionary::create();
    // Drops the pool's reference, which leaves the one in first. The counts below are then exact:
    // 2 while the store holds the object too, and 1 after the replacement.
    engine::ReleasePool::shared().drain();
    control->set(first, "st_login_info");
    EXPECT_EQ(control->get("st_login_info"), first.get());
    EXPECT_EQ(first->referenceCount(), 2);
    control->set(engine::Dictionary::create(), "st_login_info");
    EXPECT_EQ(first->referenceCount(), 1) << "the replaced object is let go";
    control->deleteByKey("st_login_info");
    EXPECT_EQ(control->get("st_login_info"), nullptr);
    engine::ReleasePool::shared().drain();
}

}  // namespace
