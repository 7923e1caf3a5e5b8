#include <gtest/gtest.h>

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Value.h"

using namespace engine;

namespace {
struct Target : Make<Target> {};
}  // namespace

TEST(Objects, PoolDropsTheCreationReferenceAndRefKeepsItAlive) {
    const auto before = liveObjectCount();
    Ref<Dictionary> kept = Dictionary::create();
    Dictionary::create();
    EXPECT_EQ(liveObjectCount(), before + 2);
    ReleasePool::shared().drain();
    EXPECT_EQ(liveObjectCount(), before + 1);
    kept.reset();
    EXPECT_EQ(liveObjectCount(), before);
}

TEST(Dictionary, ReadersAcceptAnyIntegerOrTextBoxAndNeverFail) {
    Ref<Dictionary> d = Dictionary::create();
    d->set("byte", CocoData<char>::create(static_cast<char>(-1)));
    d->set("enum", CocoData<unsigned char>::create(200));
    d->set("long", CocoData<unsigned long long>::create(4294967298ULL));
    d->set("text", box("1234"));
    d->set("name", box("灵符"));
    d->set("nested", Dictionary::create());
    struct Case { const char* key; std::int64_t number; std::string text; };
    const Case cases[] = {
        {"byte", -1, "-1"}, {"enum", 200, "200"}, {"long", 4294967298LL, "4294967298"},
        {"text", 1234, "1234"}, {"name", 0, "灵符"}, {"nested", 0, ""}, {"missing", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d->number(c.key), c.number) << c.key;
        EXPECT_EQ(d->text(c.key), c.text) << c.key;
    }
    EXPECT_EQ(d->u8("enum"), 200);
    EXPECT_EQ(d->u32("long"), 2u);  // the low bits, as a 4-byte field would hold
    EXPECT_EQ(d->dict("text"), nullptr);
    EXPECT_NE(d->dict("nested"), nullptr);
}

TEST(Dictionary, ListElementsComeInElementOrderUpToTheFirstGap) {
    Ref<Dictionary> reply = Dictionary::create();
    auto* list = Dictionary::create();
    for (int i : {0, 1, 2, 10}) {
        auto* e = Dictionary::create();
        e->set("id", boxInt(i));
        list->set(std::to_string(i), e);
    }
    reply->set("list", list);
    auto elements = reply->list("list");
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[2]->number("id"), 2);
    EXPECT_TRUE(reply->list("missing").empty());
}

TEST(Notifications, OneRegistrationPerTargetAndNameEndingWithTheTarget) {
    auto& centre = NotificationCenter::shared();
    int first = 0, second = 0;
    {
        Ref<Target> t = Target::create();
        centre.observe(t, "ping", [&](Object*) { ++first; });
        centre.observe(t, "ping", [&](Object*) { ++second; });  // replaces the first
        post("ping");
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        ReleasePool::shared().drain();
    }
    post("ping");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(centre.observerCount("ping"), 0u);
}

TEST(Notifications, AnObserverRemovedDuringDeliveryIsNotCalled) {
    auto& centre = NotificationCenter::shared();
    Ref<Target> a = Target::create(), b = Target::create();
    int bCalls = 0;
    centre.observe(a, "x", [&](Object*) { centre.removeAll(b); });
    centre.observe(b, "x", [&](Object*) { ++bCalls; });
    post("x");
    EXPECT_EQ(bCalls, 0);
    centre.removeAll(a);
}

TEST(Scheduler, TimersFireOnTheClockAndEndWithTheirOwner) {
    auto& s = Scheduler::shared();
    using namespace std::chrono_literals;
    Clock::shared().useFixed();
    Ref<Target> owner = Target::create();
    int ticks = 0, once = 0;
    s.schedule(owner, "tick", 1.0f, [&](float) { ++ticks; }, 2);
    s.scheduleOnce(owner, "once", 0.5f, [&] { ++once; });
    for (int frame = 0; frame < 300; ++frame) {
        Clock::shared().advance(std::chrono::milliseconds(16));
        s.runFrame(Clock::shared().now());
    }
    EXPECT_EQ(ticks, 3);  // first call plus two repeats
    EXPECT_EQ(once, 1);
    s.schedule(owner, "forever", 0.1f, [&](float) { ++ticks; });
    EXPECT_TRUE(s.nextDeadline().has_value());
    owner.reset();
    ReleasePool::shared().drain();
    EXPECT_FALSE(s.nextDeadline().has_value());
}
