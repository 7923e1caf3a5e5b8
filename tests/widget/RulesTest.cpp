// Table tests of the widgets' rules: formats, counting and cutting, pages, inputs, bars.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "widget/util/Amounts.h"
#include "widget/util/GameTables.h"
#include "widget/util/JsonDict.h"
#include "widget/util/Lists.h"
#include "widget/util/TextFormat.h"
#include "widget/util/WidgetRules.h"

namespace {

// The boxes the helpers hand to the release pool go when the tests are over.
class DrainPoolAtEnd : public ::testing::Environment {
public:
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};
// Initialising this variable is what registers the environment before the tests run. GoogleTest
// takes ownership of the object, so nothing here deletes it.
[[maybe_unused]] const auto* const kDrain = ::testing::AddGlobalTestEnvironment(new DrainPoolAtEnd);

// The value is narrowed to int for the conversion text, so rows must stay within the range of int.
struct NumberCase {
    long long value;
    const char* amount;  // the amount text (万 from 100,000)
    const char* conversion;  // ConversionValue (万 from 10,000)
};

TEST(Amounts, TwoThresholdsForTenThousands) {
    // Divisions cut and don't round: 99'999 / 10'000 gives 9万 in the conversion text, while the
    // amount text still prints all the digits because 100'000 isn't reached. 123'456'789 becomes
    // 1亿 in both.
    const NumberCase cases[] = {
        {0, "0", "0"},
        {9'999, "9999", "9999"},
        {10'000, "10000", "1万"},
        {99'999, "99999", "9万"},
        {100'000, "10万", "10万"},
        {120'000, "12万", "12万"},
        {99'999'999, "9999万", "9999万"},
        {100'000'000, "1亿", "1亿"},
        {123'456'789, "1亿", "1亿"},
        {-5, "-5", "-5"},
        {-200'000, "-200000", "-200000"},  // only positive quotients reach 万
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amountText(c.value), c.amount) << c.value;
        EXPECT_EQ(conversionText(static_cast<int>(c.value)), c.conversion) << c.value;
        // The boxed form must carry the same text as the plain function.
        EXPECT_EQ(ConversionValue(static_cast<int>(c.value))->value, c.conversion) << c.value;
    }
}

TEST(Amounts, ConsumeTips) {
    struct Case {
        int coins, ingots;
        const char* expected;
    };
    // A part that is zero or negative is left out, and with both left out the whole text is empty,
    // question included. Ingots come before coins, and coins follow the amount text: 99'999 keeps
    // its digits, 100'000 becomes 10万.
    const Case cases[] = {
        {0, 0, ""},
        {-3, -1, ""},
        {0, 50, "您确认花费50元宝\nQ？"},
        {120'000, 50, "您确认花费50元宝、12万铜钱\nQ？"},
        {99'999, 0, "您确认花费99999铜钱\nQ？"},
        {100'000, -2, "您确认花费10万铜钱\nQ？"},
        {-100, 7, "您确认花费7元宝\nQ？"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getConsumeTips(c.coins, c.ingots, "Q"), c.expected) << c.coins << "/" << c.ingots;
    // The question is text, never a format.
    EXPECT_EQ(getConsumeTips(0, 1, "%s%n?"), "您确认花费1元宝\n%s%n?？");
}

TEST(Amounts, ClocksAndServerCountdowns) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Hours don't wrap at a day: 360'000 seconds read 100:00:00. 3661 is 3600 + 60 + 1, and a
    // negative time shows as zero.
    const Case cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {100 * 3600, "100:00:00"}, {-7, "00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
    // target 1000 on the host's clock; at login the host read 400 while the device read 10'000.
    EXPECT_EQ(secondsLeftOnServerClock(1000, 400, 10'000, 10'000), 600);
    // At login 600 seconds were left (1000 - 400). The device clock counts only by its difference:
    // 250 seconds later 350 remain, and after 1000 the -400 is held at 0.
    EXPECT_EQ(secondsLeftOnServerClock(1000, 400, 10'000, 10'250), 350);
    EXPECT_EQ(secondsLeftOnServerClock(1000, 400, 10'000, 11'000), 0);
}

TEST(GameTables, SmallTables) {
    // The second loop takes neighbours and gaps of the first, such as 17, 20 and 24, to show that
    // the set isn't one continuous range.
    for (int t : {8, 9, 12, 16, 21, 22, 23, 25}) EXPECT_EQ(getBeiShu(t), 10) << t;
    for (int t : {-1, 0, 7, 17, 20, 24, 26}) EXPECT_EQ(getBeiShu(t), 1) << t;
    EXPECT_EQ(getWeek(0), "周日");
    EXPECT_EQ(getWeek(6), "周六");
    // Only 0 to 6 name a day; an index outside gives an empty text.
    EXPECT_EQ(getWeek(7), "");
    EXPECT_EQ(getWeek(-1), "");
    // Here 3 and 7 as the first argument have names, with 1 or 39 as the second choosing which; 2
    // and 8 give an empty text.
    EXPECT_EQ(getShizeName(3, 1), "白龙马");
    EXPECT_EQ(getShizeName(7, 1), "唐僧");
    EXPECT_EQ(getShizeName(3, 39), "八部天龙马");
    EXPECT_EQ(getShizeName(7, 39), "功德佛");
    EXPECT_EQ(getShizeName(2, 39), "");
    EXPECT_EQ(getShizeName(8, 1), "");
}

TEST(TextFormat, CountingAndCuttingUtf8) {
    // Length, start and count are all in characters, not bytes.
    struct Case {
        std::string text;
        std::size_t length;
        std::size_t start, count;
        std::string cut;
    };
    const std::string truncated = std::string("a周") + "\xE4\xB8";  // the last character lost a byte
    // The first text has 7 bytes but 3 characters. A count beyond the end stops at the end (start
    // 1, count 5 gives two characters), and a start equal to the length gives an empty text.
    const Case cases[] = {
        {"周一a", 3, 1, 5, "一a"},
        {"周一a", 3, 0, 0, ""},
        {"周一a", 3, 0, 2, "周一"},
        {"周一a", 3, 3, 2, ""},
        {"\x80周", 0, 0, 3, ""},  // starts with a continuation byte
        {"ab\xFF"
         "cd",
         2, 0, 9, "ab"},  // 0xFF ends every walk
        {truncated, 3, 2, 4, "\xE4\xB8"},  // a last character cut short counts and stops the walk
        {"\xF0", 1, 0, 1, "\xF0"},
        {"", 0, 0, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GHRegex::lengthOfStringUTF8(c.text), c.length) << c.text;
        EXPECT_EQ(GHRegex::substrWithStringUTF8(c.text, c.start, c.count), c.cut) << c.text;
    }
    // Eight characters with a limit of 5 become four plus the ellipsis, so the result itself keeps
    // to the limit; a text of three is returned unchanged.
    EXPECT_EQ(shortenUTF8("云溪门的长长名字", 5), "云溪门的…");
    EXPECT_EQ(shortenUTF8("云溪门", 5), "云溪门");
}

TEST(TextFormat, FormattingCutsAtAWholeCharacter) {
    EXPECT_EQ(GHRegex::PIStringFormat("%s%d元宝", "花费", 50), "花费50元宝");
    // 2.25 is exact in binary and lies halfway, so it rounds to the even digit, 2.2, which is then
    // padded with zeros to width 5.
    EXPECT_EQ(GameStringFormat("%05.1f|%-3s|", 2.25, "x"), "002.2|x  |");

    // 1021 ASCII bytes then three-byte characters: the cut at 1023 falls inside one.
    std::string head(1021, 'a');
    // The full text would be 1021 + 9 = 1030 bytes. A cut at 1023 would leave two bytes of a
    // three-byte character, so that character is dropped whole.
    std::string out = GHRegex::PIStringFormat("%s%s", head.c_str(), "周一二");
    EXPECT_EQ(out, head);
    EXPECT_EQ(GHRegex::lengthOfStringUTF8(out), 1021u);

    std::string fits(1020, 'b');
    // Here 1020 + 3 is exactly 1023, so the first character stays and only the second goes.
    out = GameStringFormat("%s%s", fits.c_str(), "周一");
    EXPECT_EQ(out, fits + "周");
    EXPECT_EQ(out.size(), 1023u);

    std::string ascii(2000, 'c');
    EXPECT_EQ(GameStringFormat("%s", ascii.c_str()), std::string(1023, 'c'));
}

TEST(Lists, DecodedListsToArraysAndBack) {
    // A null list becomes an empty array, so the result can be walked without a null check.
    auto* empty = dictList2ArrayList(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());

    auto* list = engine::Dictionary::create();
    std::vector<engine::Object*> values;
    // As text, "10" and "11" sort before "2"; the array has to follow the numbers instead.
    for (int i = 0; i < 12; ++i) {  // past 9, so key order and element order differ
        values.push_back(engine::boxInt(i * 10));
        list->set(std::to_string(i), values.back());
    }
    auto* array = dictList2ArrayList(list);
    ASSERT_EQ(array->size(), 12u);
    // These are pointer comparisons: the array holds the same boxes, not copies.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(array->at(i), values[i]) << i;

    auto* back = arrayList2DictList(array);
    EXPECT_EQ(back->size(), 12u);
    // Going back, each element's key is its index in decimal.
    EXPECT_EQ(back->get("11"), values[11]);
    EXPECT_EQ(back->number("3"), 30);
}

TEST(Guide, PageDecisionAndDots) {
    struct Case {
        int page;
        float dx;
        int expected;
    };
    // A drag to the left (negative) goes one page on. 20.9 still stays and 21 turns. The result
    // isn't held to the existing pages: page 1 dragged by 300 gives 0, so the caller must be ready
    // for it.
    const Case cases[] = {{2, 0, 2},   {2, -20, 2}, {2, 20, 2},  {2, -20.9f, 2},
                          {2, -21, 3}, {2, 21, 1},  {1, 300, 0}, {4, -400, 5}};
    for (const auto& c : cases) EXPECT_EQ(guidePageAfterDrag(c.page, c.dx), c.expected) << c.page << " " << c.dx;
    // Pages count from 1 and dots stand 25 apart; with four dots on a width of 720 the second one
    // falls on the middle, 360.
    EXPECT_EQ(guideDotX(720, 4, 1), 335);
    EXPECT_EQ(guideDotX(720, 4, 2), 360);
    EXPECT_EQ(guideDotX(720, 4, 3), 385);
    EXPECT_EQ(guideDotX(720, 4, 4), 410);
}

TEST(TextInput, EveryCharacterAndTheLengthAfterInsertion) {
    using K = InsertDecision::Kind;
    struct Case {
        const char* current;
        const char* inserted;
        int max;
        int mode;
        K kind;
        const char* text;
    };
    // The limit applies to the length after insertion. "123456" leaves room for one of 7, so "78"
    // is cut to "7". A line break at the start submits, while one further in ends the inserted
    // text, so "cd\nef" gives "cd". A refusal carries no text.
    const Case cases[] = {
        {"", "\n", 7, kInputDigitsOnly, K::Submit, ""},
        {"123", "4", 7, kInputDigitsOnly, K::Insert, "4"},
        {"123", "a", 7, kInputDigitsOnly, K::Refuse, ""},
        {"123", "1abc", 7, kInputDigitsOnly, K::Refuse, ""},  // every character is checked
        {"1234567", "8", 7, kInputDigitsOnly, K::Refuse, ""},
        {"123456", "78", 7, kInputDigitsOnly, K::Insert, "7"},  // cut at the limit, not passed
        {"", "123456789", 7, kInputDigitsOnly, K::Insert, "1234567"},
        {"云溪", "门派弟子", 4, kInputAnyText, K::Insert, "门派"},  // counted in characters
        {"云溪门派", "a", 4, kInputAnyText, K::Refuse, ""},
        {"ab", "cd\nef", 9, kInputAnyText, K::Insert, "cd"},
        {"", "", 9, kInputAnyText, K::Refuse, ""},
    };
    for (const auto& c : cases) {
        auto d = judgeInsertion(c.current, c.inserted, c.max, c.mode);
        EXPECT_EQ(d.kind, c.kind) << c.current << " + " << c.inserted;
        EXPECT_EQ(d.text, c.text) << c.current << " + " << c.inserted;
    }
}

TEST(DropDown, RowUnderAPoint) {
    struct Case {
        float y;
        int rows;
        std::optional<int> row;
    };
    // The rows fit a height of 76 each, counted from the top: three make 228. y 153 is 75 below
    // the top, row 0; y 152 is 76 below, row 1. Both outer edges, 0 and 228, belong to no row.
    const Case cases[] = {{200, 3, 0},
                          {153, 3, 0},
                          {152, 3, 1},
                          {100, 3, 1},
                          {1, 3, 2},
                          {0, 3, std::nullopt},
                          {228, 3, std::nullopt},
                          {229, 3, std::nullopt},
                          {-1, 3, std::nullopt},
                          {10, 0, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(dropDownRowAt(c.y, c.rows), c.row) << c.y;
}

TEST(Bars, FillWidthAndIngotReports) {
    struct Case {
        float max, value, width, fill;
    };
    // A full bar is 666 wide, 14 less than 680, and half of it is 333. The value is held to the
    // maximum, the width never drops below 48 in these rows, and a maximum of zero or less gives
    // 48 too.
    const Case cases[] = {{100, 50, 680, 333}, {100, 0, 680, 48}, {100, 250, 680, 666},
                          {0, 10, 680, 48},    {-5, 10, 680, 48}, {100, -30, 680, 48}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(progressFillWidth(c.max, c.value, c.width), c.fill) << c.max << " " << c.value;
    EXPECT_EQ(reportedIngot(35), 35u);
    EXPECT_EQ(reportedIngot(0), 0u);
    // A negative cost is held at 0 and doesn't wrap round to a huge unsigned number.
    EXPECT_EQ(reportedIngot(-35), 0u);
}

TEST(GameTables, QualityAndTypeColours) {
    struct Case {
        int value;
        engine::Color3 quality, type;
    };
    const engine::Color3 white{255, 255, 255};
    // The two tables differ for the same number: 3 is {0, 174, 239} as a quality but {0, 0, 255}
    // as a type, and 8 has a colour of its own only as a type. Numbers outside both tables fall
    // back to white.
    const Case cases[] = {
        {1, white, {6, 6, 6}},
        {2, {0, 255, 0}, {0, 255, 0}},
        {3, {0, 174, 239}, {0, 0, 255}},
        {4, {255, 0, 255}, {255, 0, 255}},
        {5, {255, 241, 0}, {255, 255, 0}},
        {6, {255, 127, 0}, {255, 0, 0}},
        {7, {255, 0, 0}, {255, 255, 0}},
        {8, white, {255, 255, 0}},
        {0, white, white},
        {-1, white, white},
        {9, white, white},
    };
    auto same = [](engine::Color3 a, engine::Color3 b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (const auto& c : cases) {
        EXPECT_TRUE(same(getColorByQuality(c.value), c.quality)) << "quality " << c.value;
        EXPECT_TRUE(same(getColorByType(c.value), c.type)) << "type " << c.value;
    }
}

// A JSON file written for one test and removed after it.
class JsonFile {
public:
    // All instances share one path, so a new one replaces the text of one still alive. Each file
    // must be read before the next is made.
    explicit JsonFile(const std::string& text) : path_(testing::TempDir() + "widget_rules.json") {
        // The stream is a temporary, so the file is flushed and closed before the constructor
        // ends.
        std::ofstream(path_) << text;
    }
    ~JsonFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(JsonDict, FilesBecomeDictionariesOfBoxes) {
    // The trailing comment is deliberate input: the reader has to accept it.
    JsonFile object(R"({"name": "云溪", "level": 12, "rate": 1.5, "on": true, "none": null,
                        "list": [1, null, "x"], "inner": {"id": 3}} // a comment)");
    engine::Ref<engine::Dictionary> d = getDictFromJson(object.path());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->text("name"), "云溪");
    EXPECT_EQ(d->number("level"), 12);
    EXPECT_EQ(d->text("none"), "1") << "an object's null member reads as \"1\"";
    auto* list = dynamic_cast<engine::Array*>(d->get("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ(engine::textOf(list->at(1)), "") << "an array's null element reads as empty";
    auto* inner = dynamic_cast<engine::Dictionary*>(d->get("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->number("id"), 3);

    JsonFile array(R"([{"id": 1}, {"id": 2}])");
    // A top-level array becomes a dictionary keyed by position, so the second element is found
    // under "1".
    engine::Ref<engine::Dictionary> rows = getDictFromJson(array.path());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
    auto* second = dynamic_cast<engine::Dictionary*>(rows->get("1"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->number("id"), 2);

    // Valid JSON that is neither an object nor an array is refused just like broken or empty text,
    // with null.
    for (const char* refused : {"42", "\"text\"", "{broken", ""}) {
        JsonFile bad(refused);
        EXPECT_EQ(getDictFromJson(bad.path()), nullptr) << refused;
    }
    EXPECT_EQ(getDictFromJson(testing::TempDir() + "no_such_file.json"), nullptr);
}

}  // namespace
