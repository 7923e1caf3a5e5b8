#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Value.h"

using namespace engine;

namespace {
struct Target : Make<Target> {};

// A screen-like target that hears replies through a typed member.
struct Listener : Make<Listener> {
    std::vector<Dictionary*>* heard = nullptr;
    void reply(Dictionary* d) { heard->push_back(d); }
};
struct DerivedListener : Make<DerivedListener, Listener> {};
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

// Objects made side by side in a region end one by one: one that is kept stays whole while
// its neighbours end and while later objects fill the region again and spill into new ones.
TEST(Objects, AnObjectKeptFromARegionOutlivesItsNeighbours) {
    const auto before = liveObjectCount();
    const auto text = [](int round, int i) {
        return "box " + std::to_string(round) + "/" + std::to_string(i) + ", a text too long to lie inline";
    };
    Ref<CocoData<std::string>> kept;
    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<Object>> made;
        for (int i = 0; i < 5000; ++i) {  // more than one region holds
            auto* box = makeInRegion<CocoData<std::string>>();
            box->value = text(round, i);
            made.push_back(Ref<Object>::adopt(box));
            if (round == 0 && i == 17) kept = box;
        }
        EXPECT_EQ(liveObjectCount(), before + 5000 + (round ? 1 : 0));
        EXPECT_EQ(dynamic_cast<CocoData<std::string>*>(made.back().get())->value, text(round, 4999));
    }
    EXPECT_EQ(kept->value, text(0, 17));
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
    struct Case {
        const char* key;
        std::int64_t number;
        std::string text;
    };
    const Case cases[] = {
        {"byte", -1, "-1"},     {"enum", 200, "200"}, {"long", 4294967298LL, "4294967298"},
        {"text", 1234, "1234"}, {"name", 0, "灵符"},  {"nested", 0, ""},
        {"missing", 0, ""},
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

// However a dictionary was filled (a list in element order, keys in order or not, few or many,
// by the decoder's fast paths, with removals), every key is found, iteration is in key order,
// and a list reads up to its first gap.
TEST(Dictionary, EveryLayoutFindsEachKeyAndIteratesInKeyOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        bool decoder;  // filled as the template decoder fills
        std::vector<std::string> removed;
    };
    auto indices = [](int n) {
        std::vector<std::string> k;
        for (int i = 0; i < n; ++i) k.push_back(std::to_string(i));
        return k;
    };
    auto names = [](int n, bool shuffled) {
        std::vector<std::string> k;
        for (int i = 0; i < n; ++i)
            k.push_back("field_" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i));
        if (shuffled) std::shuffle(k.begin(), k.end(), std::mt19937(7));
        return k;
    };
    auto longNames = [&](int n) {
        std::vector<std::string> k = names(n, true);
        for (auto& name : k) name = "a_name_too_long_to_lie_inline_" + name.substr(7);
        return k;
    };
    std::vector<std::string> mixed = indices(12);
    mixed.push_back("count");
    const Case cases[] = {
        {"a list of 3", indices(3), false, {}},
        {"a list of 40", indices(40), true, {}},
        {"a list of 40, an element removed", indices(40), false, {"17"}},
        {"a list, then a named key", mixed, false, {}},
        {"a few names in order", names(5, false), false, {}},
        {"a few names out of order", names(6, true), true, {}},
        {"many names out of order", names(60, true), false, {"field_c2", "field_z25"}},
        {"many names, as decoded", names(60, true), true, {"field_a0"}},
        {"long names, copied apart from their entries", longNames(30), false, {"a_name_too_long_to_lie_inline_7"}},
        {"long names, as decoded", longNames(30), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Dictionary> d = Dictionary::create();
        std::map<std::string, std::int64_t> expected;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const std::string& k = c.keys[i];
            auto* b = new CocoData<int>();
            b->value = static_cast<int>(i);
            if (c.decoder && k == std::to_string(d->size())) d->adoptNext(b);
            else if (c.decoder) d->adoptNew(k, b);
            else d->adopt(k, b);
            expected[k] = static_cast<std::int64_t>(i);
        }
        // A key set again keeps one entry with the new value.
        d->set(c.keys.front(), boxInt(-5));
        expected[c.keys.front()] = -5;
        for (const auto& k : c.removed) {
            d->remove(k);
            expected.erase(k);
        }
        ASSERT_EQ(d->size(), expected.size());
        for (const auto& [k, v] : expected) EXPECT_EQ(d->maybeNumber(k), v) << k;
        EXPECT_FALSE(d->has("absent"));
        EXPECT_FALSE(d->has("99999"));
        std::vector<std::string> order;
        for (const auto& [k, v] : d->items()) order.push_back(k);
        std::vector<std::string> sorted;
        for (const auto& [k, v] : expected) sorted.push_back(k);
        EXPECT_EQ(order, sorted);
        // Lookups after the iteration still find every key, and so do they in a copy.
        for (const auto& [k, v] : expected) EXPECT_EQ(d->number(k), v) << k;
        Ref<Dictionary> copied = d->copy();
        ASSERT_EQ(copied->size(), expected.size());
        for (const auto& [k, v] : expected) EXPECT_EQ(copied->get(k), d->get(k)) << k;  // boxes are shared
    }
}

// A decoder's dictionaries made in the region with room for their entries: filled to less
// than their room, to it, or past it (the entries move to a block of their own, also after a
// listing was made), with room too large to lie behind them, or with none; each reads the
// same, lists in key order, copies, and keeps nothing alive once it ends but what is kept.
TEST(Dictionary, ARegionDictionaryWithRoomReadsTheSameHoweverFull) {
    struct Case {
        const char* what;
        bool list;
        std::size_t room, filled;
        bool listedMidway;  // `items()` asked for before the last entry
    };
    const Case cases[] = {
        {"a record, not full", false, 6, 3, false},
        {"a record, full", false, 6, 6, false},
        {"a record, filled past its room", false, 2, 9, true},
        {"a record, filled past a room too large to lie behind it", false, 40, 45, false},
        {"a record with no room", false, 0, 3, false},
        {"a list, not full", true, 8, 5, true},
        {"a list, filled past its room", true, 3, 12, true},
        {"a list with room too large to lie behind it", true, 300, 300, false},
        {"a list with no room", true, 0, 4, false},
    };
    std::vector<std::string> names;
    for (int i = 0; i < 45; ++i) names.push_back("field_" + std::to_string(100 - i));  // not in key order
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = liveObjectCount();
        Ref<Object> keptElement;
        {
            Ref<Dictionary> d = Ref<Dictionary>::adopt(c.list ? Dictionary::makeListInRegion(c.room)
                                                              : Dictionary::makeRecordInRegion(c.room));
            std::map<std::string, std::int64_t> expected;
            for (std::size_t i = 0; i < c.filled; ++i) {
                if (c.listedMidway && i + 1 == c.filled) {
                    EXPECT_EQ(d->items().size(), i);
                }
                if (c.list) {
                    auto* element = makeInRegion<Dictionary>();
                    element->putNumber(LastingKey("id"), static_cast<int>(i), true);
                    d->adoptNext(element);
                    expected[std::to_string(i)] = static_cast<std::int64_t>(i);
                } else if (i % 2) {
                    d->putNumber(LastingKey(names[i]), static_cast<short>(i), true);
                    expected[names[i]] = static_cast<std::int64_t>(i);
                } else {
                    auto* text = makeInRegion<CocoData<std::string>>();
                    text->value = std::to_string(i);
                    d->adoptNew(LastingKey(names[i]), text);
                    expected[names[i]] = static_cast<std::int64_t>(i);
                }
            }
            ASSERT_EQ(d->size(), c.filled);
            std::vector<std::string> order;
            for (const auto& [k, v] : d->items()) order.push_back(k);
            std::vector<std::string> sorted;
            for (const auto& [k, v] : expected) sorted.push_back(k);
            EXPECT_EQ(order, sorted);
            Ref<Dictionary> copied = d->copy();
            for (const auto& [k, v] : expected) {
                if (c.list) {
                    EXPECT_EQ(d->dict(k)->number("id"), v) << k;
                    EXPECT_EQ(copied->dict(k)->number("id"), v) << k;
                } else {
                    EXPECT_EQ(d->number(k), v) << k;
                    EXPECT_EQ(copied->number(k), v) << k;
                    EXPECT_EQ(d->get(k), d->get(k)) << k;  // a number's box is made once
                }
            }
            keptElement = d->get(c.list ? "0" : names[0]);
        }
        ReleasePool::shared().drain();
        ASSERT_NE(keptElement.get(), nullptr);
        if (c.list) {
            EXPECT_EQ(dynamic_cast<Dictionary*>(keptElement.get())->number("id"), 0);
        } else {
            EXPECT_EQ(textOf(keptElement.get()), "0");
        }
        EXPECT_EQ(liveObjectCount(), before + 1);
        keptElement.reset();
        EXPECT_EQ(liveObjectCount(), before);
    }
    // A dictionary readied for a record after an empty listing was made lists what it is
    // filled with then.
    Ref<Dictionary> reused = Dictionary::create();
    EXPECT_TRUE(reused->items().empty());
    reused->reserveRecord(2);
    reused->putNumber(LastingKey("b"), 2, true);
    reused->putNumber(LastingKey("a"), 1, true);
    ASSERT_EQ(reused->items().size(), 2u);
    EXPECT_EQ(reused->items().front().first, "a");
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

TEST(Notifications, ATypedObserverHearsADictionaryOrNullAndNothingOnceItsTargetEnds) {
    Ref<Dictionary> reply = Dictionary::create();
    Ref<Target> other = Target::create();
    std::vector<Dictionary*> byMember, byBaseMember, byLambda;
    {
        Ref<Listener> listener = Listener::create();
        Ref<DerivedListener> derived = DerivedListener::create();
        listener->heard = &byMember;
        derived->heard = &byBaseMember;
        observe(listener.get(), "typed", &Listener::reply);
        observe(derived.get(), "typed", &DerivedListener::reply);  // a member of its base
        observe(other.get(), "typed", [&](Dictionary* d) { byLambda.push_back(d); });

        post("typed", reply.get());
        post("typed", other.get());  // not a dictionary
        post("typed");
        const std::vector<Dictionary*> expected{reply.get(), nullptr, nullptr};
        EXPECT_EQ(byMember, expected);
        EXPECT_EQ(byBaseMember, expected);
        EXPECT_EQ(byLambda, expected);
        ReleasePool::shared().drain();
    }
    post("typed", reply.get());  // the listeners have ended: only the lambda's target hears it
    EXPECT_EQ(byMember.size(), 3u);
    EXPECT_EQ(byBaseMember.size(), 3u);
    EXPECT_EQ(byLambda.size(), 4u);
    NotificationCenter::shared().removeAll(other.get());
}

TEST(Scheduler, TimersFireOnTheClockAndEndWithTheirOwner) {
    auto& s = Scheduler::shared();
    using namespace std::chrono_literals;
    Clock::shared().useFixed();
    Ref<Target> owner = Target::create();
    int ticks = 0, once = 0;
    s.schedule(
        owner, "tick", 1.0f, [&](float) { ++ticks; }, 2);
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
