/*
 * Checks the two text editions, the lookup that serves them and the formatter that fills them in.
 * The table tests compare the raw entries position by position, then read the same texts through a
 * lookup. Lookups come from `lookupFor`, which plays a host with a fixed language answer. The
 * host's language source, the account address override and the log sink are shared by the whole
 * process, so whoever sets one puts it back before the next test. The last test covers ordinary
 * conversions first, then arguments that are missing or do not fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "text/Language.h"
#include "text/LanguageManage.h"
#include "text/Local.h"
#include "text/TextFormat.h"
#include "text/TextTables.h"

using engine::Ref;

namespace {

// Code points of a UTF-8 text.
std::u32string codePoints(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The first byte tells the length of the sequence. 零 is E9 9B B6: E9 is below F0, so n is
        // 3, and the mask 0xFF >> 4 leaves 9. The two following bytes add six bits each, giving
        // 0x25B and then 0x96F6. The text must be valid UTF-8, as a stray following byte would be
        // taken for a first one.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        // The bound on `i + k` keeps a sequence cut off at the end from being read past the text.
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// Covers the ideograph blocks only. Chinese punctuation such as 。 (U+3002) lies outside, so
// editions that differ in punctuation fail the conversion test.
bool isChinese(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F);
}

// A lookup built the way start-up builds one, for a host that answers `answer`.
Ref<LanguageManage> lookupFor(int answer) {
    // The source is in place only while the lookup initialises. Taking it off again leaves later
    // lookups without a host answer, which the silent host case relies on.
    LanguageManage::setHostLanguageSource([answer] { return answer; });
    Ref<LanguageManage> lookup = LanguageManage::create();
    lookup->initLanguageManage();
    LanguageManage::setHostLanguageSource(nullptr);
    return lookup;
}

// Collects log lines for as long as it lives. The sink holds `this`, so the object must stay where
// it was built until its destructor takes the sink off.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::setLogToStderr(false);
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        engine::setLogSink(nullptr);
        engine::setLogToStderr(true);
    }
};

// Objects made by create() wait in the release pool; the frame loop drains it, here the end
// of the run does.
class DrainPool : public testing::Environment {
public:
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};
// Registered while statics are initialised, before the tests run. GoogleTest takes ownership of
// the environment and deletes it, so the pointer must not be deleted here.
const auto* const kDrainPool = testing::AddGlobalTestEnvironment(new DrainPool);

}  // namespace

TEST(TextTables, BothEditionsInsertTheSameKeysInTheSameOrder) {
    const auto cn = text::simplifiedTexts();
    const auto tw = text::traditionalTexts();
    // These two stop the test on failure, because the loop below uses one index for both tables.
    ASSERT_EQ(cn.size(), 812u);
    ASSERT_EQ(tw.size(), 812u);
    std::map<std::string, int> insertions;
    for (std::size_t i = 0; i < cn.size(); ++i) {
        EXPECT_STREQ(cn[i].key, tw[i].key) << "position " << i + 1;
        ++insertions[cn[i].key];
    }
    // 812 entries with 808 different keys leave four repeats. With the four names below, each of
    // those keys occurs exactly twice.
    EXPECT_EQ(insertions.size(), 808u);
    std::set<std::string> twice;
    for (const auto& [key, count] : insertions)
        if (count > 1) twice.insert(key);
    // The set is sorted by byte value, so the key in capitals comes before those in small letters.
    EXPECT_THAT(twice, testing::ElementsAre("ZHI_CHI_CHENG_GONG_HUO_LI", "fang_bei_bao_ACTION_SUCCESS",
                                            "fu_ben_NOT_ENOUGH_POWER", "lie_yao_NO_ENOUGH_TIMES"));
    EXPECT_STREQ(cn.front().key, "web_api_url");
    EXPECT_STREQ(cn.back().key, "YI_TIAO_ZHAN");

    Ref<engine::Dictionary> cnTexts = LanguageCN::create()->getLanguage();
    Ref<engine::Dictionary> twTexts = LanguageTW::create()->getLanguage();
    // A key inserted twice takes one place in the dictionary, hence 808 and not 812.
    EXPECT_EQ(cnTexts->size(), 808u);
    EXPECT_EQ(twTexts->size(), 808u);
    EXPECT_EQ(Language::create()->getLanguage(), nullptr);
}

// Every traditional text is its simplified twin with Chinese characters replaced one for
// one, always the same way; the account service's address is the one exception.
TEST(TextTables, TraditionalTextsAreTheSimplifiedOnesConvertedCharacterByCharacter) {
    const auto cn = text::simplifiedTexts();
    const auto tw = text::traditionalTexts();
    std::map<char32_t, char32_t> replacement;
    int differing = 0;
    for (std::size_t i = 0; i < cn.size(); ++i) {
        if (std::string_view(cn[i].key) == "web_api_url") {
            EXPECT_STRNE(cn[i].text, tw[i].text) << "the editions have their own addresses";
            continue;
        }
        const auto s = codePoints(cn[i].text);
        const auto t = codePoints(tw[i].text);
        // Stops the test when the lengths differ, since the loop below reads `t` with indexes of
        // `s`.
        ASSERT_EQ(s.size(), t.size()) << cn[i].key;
        if (s != t) ++differing;
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (s[k] == t[k]) {
                // A character left as it is must not have a replacement on record. Once 一 has
                // become 壹, a later text that keeps 一 fails here.
                const auto known = replacement.find(s[k]);
                EXPECT_TRUE(known == replacement.end() || known->second == s[k]) << cn[i].key;
                continue;
            }
            EXPECT_TRUE(isChinese(s[k]) && isChinese(t[k])) << cn[i].key << " differs outside Chinese";
            // `emplace` leaves an existing pair alone, so `it->second` is the first replacement
            // seen for this character, and each later one must equal it.
            const auto [it, fresh] = replacement.emplace(s[k], t[k]);
            EXPECT_EQ(it->second, t[k]) << cn[i].key << " replaces a character inconsistently";
        }
    }
    // Two identical tables would pass all the checks above, so a good part of the texts has to
    // differ.
    EXPECT_GT(differing, 500);
}

TEST(TextTables, TextsKeepTheirBlanksBreaksAndTheLaterOfTwoInsertions) {
    Ref<LanguageManage> cn = lookupFor(0);
    Ref<LanguageManage> tw = lookupFor(1);
    struct Case {
        const char* key;
        const char* simplified;
        const char* traditional;
    };
    // The first four keys are the ones the tables insert twice, so they show which insertion wins.
    // The others cover runs of blanks, line breaks and a conversion left unfilled.
    const Case cases[] = {
        {"fu_ben_NOT_ENOUGH_POWER", "没有可以扫荡的副本", "沒有可以掃蕩的副本"},
        {"lie_yao_NO_ENOUGH_TIMES", "龙鱼令数量满", "龍魚令數量滿"},
        {"ZHI_CHI_CHENG_GONG_HUO_LI", "支持成功,获利", "支持成功,獲利"},
        {"fang_bei_bao_ACTION_SUCCESS", "放入背包成功", "放入背包成功"},
        {"number_0", "零", "零"},
        {"number_1", "一", "壹"},
        {"button_yi_jian_LQ", "一键领取", "壹鍵領取"},
        {"dan_ge_wan", "万", "萬"},
        {"button_queding", "确定", "確定"},
        {"register_mima", "密   码", "密   碼"},
        {"BPJXGZ_jiri_leiji", "   今日累积 ", "   今日累積 "},
        {"xian_dao_hui_tishi_10", "10.进入天榜和地榜的参赛者将会获得云溪\n门会跨服赛资格",
         "10.進入天榜和地榜的參賽者將會獲得雲溪\n門會跨服賽資格"},
        {"request_tishi_1", "请求参数无效。错误消息里会给出具体哪个参数不合法",
         "請求參數無效。錯誤消息裏會給出具體哪個參數不合法"},
        {"SHENG_YU_SHI_JIAN_BI_LI", "剩于时间: %s", "剩於時間: %s"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(cn->getString(c.key), c.simplified) << c.key;
        EXPECT_STREQ(tw->getString(c.key), c.traditional) << c.key;
    }
    const std::string notice = cn->getString("register_shuoming");
    // Four breaks separate five lines; there is none to spare for the end of the text.
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 4) << "five lines";
}

TEST(LanguageManage, TheHostsAnswerChoosesTheEditionAndIsKeptAsItCame) {
    struct Case {
        int answer;
        language_type stored;
        const char* number1;
        const char* logged;
    };
    // Answers 2 and -1 belong to no edition. They are stored unchanged, read the simplified texts
    // and announce nothing, which the null in the last column stands for.
    const Case cases[] = {
        {0, language_type::simplified, "一", "------>>>简体"},
        {1, language_type::traditional, "壹", "------>>>繁体"},
        {2, static_cast<language_type>(2), "一", nullptr},
        {-1, static_cast<language_type>(-1), "一", nullptr},
    };
    for (const auto& c : cases) {
        // The capture must start before the lookup is built, because the edition is announced
        // during initialisation.
        LogCapture log;
        Ref<LanguageManage> lookup = lookupFor(c.answer);
        EXPECT_EQ(lookup->getlanguage(), c.stored) << c.answer;
        EXPECT_STREQ(lookup->getString("number_1"), c.number1) << c.answer;
        EXPECT_EQ(lookup->isTraditional(), c.answer == 1);
        // `rfind` with position 0 only tries the start of the line, so this is a prefix test.
        const bool announced = std::find_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
                                   return l.rfind("------>>>", 0) == 0;
                               }) != log.lines.end();
        if (c.logged) EXPECT_THAT(log.lines, testing::Contains(c.logged)) << c.answer;
        else EXPECT_FALSE(announced) << c.answer;
    }
    // A host without the language method reads as simplified.
    Ref<LanguageManage> silent = LanguageManage::create();
    silent->initLanguageManage();
    EXPECT_EQ(silent->getlanguage(), language_type::simplified);
}

TEST(LanguageManage, AnUnknownKeyGivesFifteenDotsAndOneLogLine) {
    Ref<LanguageManage> lookup = lookupFor(0);
    // Starts after the lookup is built, so its announcement is not among the two lines counted
    // below.
    LogCapture log;
    EXPECT_STREQ(lookup->getString("no_such_key"), "...............");
    EXPECT_EQ(std::string(lookup->getString("no_such_key_2")).size(), 15u);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "LanguageManage::getString -- key: no_such_key  不存在 ");
    EXPECT_EQ(log.lines[1], "LanguageManage::getString -- key: no_such_key_2  不存在 ");
    // The cast selects the `const char*` form. The log line for this key is not checked, which is
    // why the last check takes `back()` and not a fixed index.
    EXPECT_STREQ(lookup->getString(static_cast<const char*>(nullptr)), "...............");
    EXPECT_STREQ(lookup->getString(std::string("button_queding")), "确定");
    // A key is only ever a "%s" argument of the line.
    EXPECT_STREQ(lookup->getString("%s%n%d"), "...............");
    EXPECT_EQ(log.lines.back(), "LanguageManage::getString -- key: %s%n%d  不存在 ");
}

TEST(LanguageManage, TheSharedLookupIsCreatedOnceAndHoldsThePlayer) {
    int asked = 0;
    // The callback refers to the local `asked`, so it has to be taken off before the test ends.
    LanguageManage::setHostLanguageSource([&asked] {
        ++asked;
        return 1;
    });
    LanguageManage* first = LanguageManage::getInstance();
    LanguageManage* again = LanguageManage::getInstance();
    LanguageManage::setHostLanguageSource(nullptr);
    EXPECT_EQ(first, again);
    // At most one and not exactly one: if the shared lookup was created earlier in the same
    // process, the host is not asked here at all. For the same reason the checks below accept
    // either edition.
    EXPECT_LE(asked, 1);
    // Draining drops the pool's hold on what `create` made. A count of at least one afterwards
    // shows that something else still keeps the lookup.
    engine::ReleasePool::shared().drain();
    EXPECT_GE(first->referenceCount(), 1) << "the pool does not end the lookup";
    EXPECT_NE(std::string(first->getString("button_queding")), LanguageManage::kMissingText);
    EXPECT_EQ(Local::getInstance()->localeCode(), first->isTraditional() ? "zh-Hant" : "zh-Hans");

    // A new lookup is used for the starting values, as the shared one could already hold a player.
    Ref<LanguageManage> fresh = lookupFor(0);
    EXPECT_EQ(fresh->get_G_UserID(), 0);
    EXPECT_EQ(fresh->get_G_UserName(), "");
    EXPECT_EQ(fresh->get_G_UserLevel(), 0);
    EXPECT_EQ(fresh->G_UnionLevel, 0);
    EXPECT_EQ(fresh->G_Ingot, 0);
    fresh->set_G_UserInfo(1001, "云中鹤", 120);
    EXPECT_EQ(fresh->get_G_UserID(), 1001);
    EXPECT_EQ(fresh->get_G_UserName(), "云中鹤");
    EXPECT_EQ(fresh->get_G_UserLevel(), 120);
}

TEST(LanguageManage, TheAccountAddressComesFromTheEditionUnlessTheSettingGivesOne) {
    Ref<LanguageManage> cn = lookupFor(0);
    Ref<LanguageManage> tw = lookupFor(1);
    const std::string cnDefault = cn->getString("web_api_url");
    // A position of 0 means that the address begins with the scheme.
    EXPECT_EQ(cnDefault.rfind("http://", 0), 0u);
    EXPECT_NE(cnDefault.back(), '/');
    EXPECT_NE(cnDefault, tw->getString("web_api_url"));

    // Set after both lookups were built and still seen by both, so the override is read at each
    // call. Its final slash is dropped, which matches the edition's own address having none.
    LanguageManage::setAccountUrlOverride("http://127.0.0.1:40123/");
    EXPECT_STREQ(cn->getString("web_api_url"), "http://127.0.0.1:40123");
    EXPECT_STREQ(tw->getString("web_api_url"), "http://127.0.0.1:40123");
    // Brings back the edition's own address and keeps the test address out of the tests that
    // follow.
    LanguageManage::setAccountUrlOverride("");
    EXPECT_EQ(cn->getString("web_api_url"), cnDefault);
}

TEST(TextFormat, ArgumentsFillTheConversionsInOrder) {
    Ref<LanguageManage> cn = lookupFor(0);
    Ref<LanguageManage> tw = lookupFor(1);
    // The table text supplies the percent sign after the number, so only 50 is passed.
    EXPECT_EQ(text::format(cn->getString("XIAN_MENG_CHENG_GONG_LV"), 50), "成功率50%");
    EXPECT_EQ(text::format(cn->getString("JIN_YAN_BI_LI"), 3, 10), "经验3/10");
    EXPECT_EQ(text::format(tw->getString("XIAN_MENG_YONG_SHI"), "白龙马", 2), "白龙马\n用時2小時");
    EXPECT_EQ(text::format(cn->getString("QUE_REN_HUA_FEI_SHANG_GONG"), 20, "5万"),
              "您确认花费20元宝、5万\n铜钱高级上供？");
    EXPECT_EQ(text::format(cn->getString("HUO_DONG_SHI_JIAN_BI_LI"), 2026, 12, 1, 2027, 1, 31),
              "活动时间：2026年12月1日 - 2027年1月31日");

    // Outside text goes in as it is; conversions inside it are not read.
    EXPECT_EQ(text::format("%s  %ld/%ld", "100%d%s", 30L, 90L), "100%d%s  30/90");
    // An unsigned argument is accepted by `%d`.
    EXPECT_EQ(text::format("%s %d/7", "封魔人数", 3u), "封魔人数 3/7");
    EXPECT_EQ(text::format("%02d:%02d:%02d", 1, 5, 9), "01:05:09");
    // A width of 4 pads on the right with the minus sign and on the left without it: 7 becomes "7
    // " and ab becomes "  ab".
    EXPECT_EQ(text::format("[%-4d][%4s][%+d][%.2f]", 7, "ab", 5, 2.5), "[7   ][  ab][+5][2.50]");
    EXPECT_EQ(text::format("%d%%", -3), "-3%");
    // Mismatched or missing arguments never misread: text as a number, number as text.
    EXPECT_EQ(text::format("%d|%s|%d", "42", 7), "42|7|");
    // A text is read as a number where one is wanted, so "42" above gives 42, and one without
    // digits gives 0. A conversion with no argument left writes nothing.
    EXPECT_EQ(text::format("%d", "灵符"), "0");
    // Reals beyond the integer range are held at its ends, not converted blindly.
    EXPECT_EQ(text::format("%d|%d|%d", 1e300, -1e300, std::nan("")), "9223372036854775807|-9223372036854775808|0");
    // An unknown conversion is copied as it stands and uses up no argument, so the 1 goes to the
    // `%d` after it.
    EXPECT_EQ(text::format("%q %d", 1), "%q 1");
    // A percent sign at the very end starts no conversion and is kept.
    EXPECT_EQ(text::format("100%"), "100%");
    // The precision counts bytes, not characters. 龙 takes three bytes in UTF-8, so a limit of 3
    // lets exactly one character through.
    EXPECT_EQ(text::format("%.3s|", "龙鱼"), "龙|") << "a precision never splits a character";
}
