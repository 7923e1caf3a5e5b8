// The plain rules of the scene bases: function gates, the icon grid.

#include <gtest/gtest.h>

#include "scene/model/FunctionGates.h"
#include "scene/table/IconGrid.h"

namespace {

// Checks three plain functions with tables of cases, without a scene or a running director: the
// version comparison, the function gate that builds on it, and the icon grid. The gate reads a
// reply shaped like a dictionary of numbered entries, and the grid is pure arithmetic on a count,
// an icon size and a width.
TEST(Versions, ComparePartByPartAsIntegers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts a version lacks count as 0, so "2.0" equals "2", and "2a" reads as 2. As integers 10
    // is above 9, which a text comparison would turn round.
    const Case cases[] = {
        {"1.10", "1.9", 1}, {"1.9", "1.10", -1}, {"2.0", "2", 0},   {"1.2.3", "1.2", 1}, {"0.0.0", "0", 0},
        {"", "0.0.1", -1},  {"1.5", "2.0", -1},  {"10", "9.99", 1}, {"1.2a", "1.2", 0},  {"3.0.12", "3.0.2", 1},
    };
    for (const auto& c : cases) {
        const int got = compareVersions(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since its sign matters and not its size.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// A null version leaves the key out altogether, which differs from storing an empty one.
engine::Dictionary* entry(int id, int status, const char* version) {
    auto* e = engine::Dictionary::create();
    e->set("function_id", engine::CocoData<unsigned char>::create(static_cast<unsigned char>(id)));
    e->set("function_status", engine::CocoData<unsigned char>::create(static_cast<unsigned char>(status)));
    if (version) e->set("version", engine::box(version));
    return e;
}

TEST(FunctionGate, FirstEntryOfTheIdDecidesByStatusAndVersion) {
    engine::Ref<engine::Dictionary> reply = engine::Dictionary::create();
    auto* list = engine::Dictionary::create();
    list->set("0", entry(9, 201, "2.0"));
    list->set("1", entry(9, 200, "0.1"));  // a later entry of the same id does not count
    list->set("2", entry(4, 200, "0.1"));
    list->set("3", entry(7, 201, "1.10"));
    list->set("4", entry(8, 201, nullptr));
    reply->set("function_list", list);

    struct Case {
        int id;
        const char* appVersion;
        bool open;
    };
    // Status 201 opens from the entry's version on: id 9 is closed at 1.5 and open at 2.0. Status
    // 200 stays closed even at 9.9. Id 8 has no version to reach and id 42 no entry, so both are
    // open.
    const Case cases[] = {
        {9, "1.5", false}, {9, "2.0", true},  {9, "2.0.1", true}, {4, "9.9", false},
        {7, "1.9", false}, {7, "1.10", true}, {8, "0.0.0", true}, {42, "0.0.0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(functionStateIn(reply, c.id, c.appVersion), c.open) << "id " << c.id << " at " << c.appVersion;

    EXPECT_TRUE(functionStateIn(nullptr, 9, "0")) << "no list: everything open";
    engine::Ref<engine::Dictionary> empty = engine::Dictionary::create();
    EXPECT_TRUE(functionStateIn(empty, 9, "0")) << "no function_list: everything open";
    // No scene loop runs here, so the test empties the release pool itself.
    engine::ReleasePool::shared().drain();
}

TEST(IconGrid, ThreeToARowWithTheGapOfTheScreenWidth) {
    struct Case {
        int count;
        float height;
        engine::Vec2 last;
    };
    // A full last row ends at its icons: 2 * 194 + 49 = 437, centre at 97. A short one keeps a 49
    // gap below, so 7 icons take 3 * 243 = 729 and the centre rises to 146.
    const Case cases[] = {
        {7, 729, {117, 146}},  // three rows, the last one short
        {6, 437, {603, 97}},  // two full rows
        {1, 243, {117, 146}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        const IconGridLayout grid = layOutIcons(c.count, engine::Size(194, 194), 720);
        EXPECT_EQ(grid.containerHeight, c.height) << c.count << " icons";
        ASSERT_EQ(grid.centres.size(), static_cast<std::size_t>(c.count));
        // An empty grid has no last centre, and back() on an empty vector is undefined.
        if (c.count) {
            EXPECT_EQ(grid.centres.back(), c.last) << c.count << " icons";
        }
    }
    const IconGridLayout three = layOutIcons(3, engine::Size(194, 194), 720);
    EXPECT_EQ(three.centres[0].x, 117);
    EXPECT_EQ(three.centres[1].x, 360);
    EXPECT_EQ(three.centres[2].x, 603);
}

}  // namespace
