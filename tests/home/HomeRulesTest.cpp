// The home hub's rules as tables, and the top bar's updates on a stage without a window.

#include <gtest/gtest.h>

#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "home/HomeRules.h"
#include "home/HomeTopLayer.h"
#include "home/RewardRules.h"
#include "widget/util/Amounts.h"

using engine::Dictionary;

namespace {

Dictionary* record(std::initializer_list<std::pair<const char*, int>> fields) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : fields) d->set(key, engine::boxInt(value));
    return d;
}

Dictionary* listOf(std::initializer_list<Dictionary*> elements) {
    Dictionary* d = Dictionary::create();
    int i = 0;
    for (Dictionary* e : elements) d->set(std::to_string(i++), e);
    return d;
}

std::string key(const char* k) { return std::string("<") + k + ">"; }

TEST(HomeRules, LargeNumbersShowInTenThousandsFromOneHundredThousand) {
    const struct {
        std::int64_t v;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {99'999, "99999"},
        {100'000, "10万"},
        {123'456, "12万"},
        {99'999'999, "9999万"},
        {100'000'000, "1亿"},
        {123'456'789, "1亿"},
        {300'000'000, "3亿"},
    };
    for (const auto& c : cases) EXPECT_EQ(amountText(c.v), c.shown) << c.v;
}

TEST(HomeRules, ThePowerBarIsFourHundredPointsAtMostAndNeverNegative) {
    const struct {
        int current, maximum;
        float width;
    } cases[] = {
        {0, 200, 0}, {100, 200, 200}, {200, 200, 400}, {250, 200, 400}, {-5, 200, 0}, {10, 0, 400},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(home::powerBarWidth(c.current, c.maximum), c.width) << c.current;
}

TEST(HomeRules, VipDigitsStandBesideTheWordAndMissingDigitsAreLeftOut) {
    auto exists = [](const std::string& name) { return name.size() == 10; };  // font_0.png ... font_9.png
    const auto seven = home::vipLayout(7, exists);
    EXPECT_EQ(seven.word, engine::Vec2(-7, 0));
    EXPECT_FALSE(seven.tensPicture);
    EXPECT_EQ(seven.unitsPicture, "font_7.png");
    EXPECT_FLOAT_EQ(seven.unitsX, 19);

    const auto twelve = home::vipLayout(12, exists);
    EXPECT_EQ(twelve.word, engine::Vec2(-14, 0));
    EXPECT_EQ(twelve.tensPicture, "font_1.png");
    EXPECT_EQ(twelve.unitsPicture, "font_2.png");
    EXPECT_FLOAT_EQ(twelve.unitsX, 26);

    // A level of 100 or more names "font_10.png", which does not exist: only the units show.
    const auto hundredAndFive = home::vipLayout(105, exists);
    EXPECT_FALSE(hundredAndFive.tensPicture);
    EXPECT_EQ(hundredAndFive.unitsPicture, "font_5.png");
}

TEST(HomeRules, ARoleWithoutItsPictureShowsTheDefaultAvatar) {
    auto exists = [](const std::string& name) { return name == "avator_3.png"; };
    EXPECT_EQ(home::avatarPicture(3, exists), "avator_3.png");
    EXPECT_EQ(home::avatarPicture(77, exists), home::kDefaultAvatar);
    EXPECT_EQ(home::avatarPicture(-1, exists), home::kDefaultAvatar);
}

TEST(HomeRules, BuffsWithoutAValueLeaveNoGap) {
    Dictionary* list = listOf({record({{"addition_status_type", 170}, {"addition_status_value", 5}}),
                               record({{"addition_status_type", 171}, {"addition_status_value", 0}}),
                               record({{"addition_status_type", 172}, {"addition_status_value", 9}})});
    const auto icons = home::buffIcons(list);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].picture, "buff_JLCP.png");
    EXPECT_FLOAT_EQ(icons[0].x, 0);
    EXPECT_EQ(icons[1].picture, "buff_WSZF.png");
    EXPECT_FLOAT_EQ(icons[1].x, 64);
    EXPECT_TRUE(home::buffIcons(nullptr).empty());
}

TEST(HomeRules, AFingerThatMovedMoreThanTenPointsPressesNothing) {
    EXPECT_EQ(home::dragDistance({100, 100}, {106, 108}), 10);
    EXPECT_LE(home::dragDistance({100, 100}, {110, 100}), home::kPressSlop);
    EXPECT_GT(home::dragDistance({100, 100}, {100, 111}), home::kPressSlop);
}

TEST(HomeRules, TheFourTabsStandAtTheirSteps) {
    const float xs[] = {101, 272, 443, 614};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(home::bottomTabX(i, 720), xs[i]);
}

TEST(HomeRules, TheMoralIconShowsOnlyForAReadyAwardOfALevel) {
    const struct {
        int isGet, level;
        bool shown;
    } cases[] = {{188, 3, true}, {188, 0, false}, {1, 3, false}, {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(home::showsMoralAward(record({{"is_get", c.isGet}, {"cur_level", c.level}})), c.shown) << c.isGet;
    EXPECT_FALSE(home::showsMoralAward(nullptr));
}

TEST(HomeRules, TheHallListsItsIconsInGridOrderWithTheirGates) {
    const auto& icons = home::hallIcons();
    ASSERT_EQ(icons.size(), 21u);
    EXPECT_EQ(icons.front().tag, 4);
    // The moral award stands between the cornucopia and the five-element draw.
    EXPECT_EQ(icons[12].tag, 13);
    EXPECT_EQ(icons[13].kind, home::HallGate::MoralAward);
    EXPECT_EQ(icons[14].tag, 16);
    // Function 25 shows the last three.
    for (std::size_t i = 18; i < 21; ++i) EXPECT_EQ(icons[i].state, 25);
    EXPECT_EQ(home::hallIconByTag(12)->kind, home::HallGate::Level);
    EXPECT_EQ(home::hallIconByTag(9)->gate, 26);
    for (int unused : {2, 15, 23}) EXPECT_EQ(home::hallIconByTag(unused), nullptr);
}

// ---- Reward collection ----------------------------------------------------------------

TEST(RewardRules, GiftPacksAndAwardTypesHaveTheirPictures) {
    const struct {
        int type;
        const char* picture;
    } packs[] = {
        {2, "jl_LB_2.png"},  {24, "jl_LB_2.png"}, {13, "jl_LB_1.png"}, {6, "jl_LB_1.png"},
        {37, "jl_LB_4.png"}, {1, "jl_LB_3.png"},  {99, "jl_LB_3.png"},
    };
    for (const auto& p : packs) EXPECT_EQ(rewards::giftPackPicture(p.type), p.picture) << p.type;
    EXPECT_EQ(rewards::awardPicture(208), "gift_XIAN_LING.png");
    EXPECT_EQ(rewards::awardPicture(215), "icon_exploiy.png");
    EXPECT_FALSE(rewards::awardPicture(146));
}

TEST(RewardRules, AGiftPackHasNoCaptionAndATypeWithoutAPictureLeavesNoGap) {
    Dictionary* info = listOf(
        {record({{"info_type", 210}, {"info_value", 1}}), record({{"info_type", 146}, {"info_value", 7}}),
         record({{"info_type", 145}, {"info_value", 100'000}}), record({{"info_type", 204}, {"info_value", 0}})});
    const auto icons = rewards::giftIcons(info, 13);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].picture, "jl_LB_1.png");
    EXPECT_EQ(icons[0].caption, "");
    EXPECT_EQ(icons[1].picture, "gift_COIN.png");
    EXPECT_EQ(icons[1].caption, "10万");
    EXPECT_FLOAT_EQ(icons[1].x, 140);
    EXPECT_EQ(icons[2].caption, "") << "an amount of 0 has no caption";
}

TEST(RewardRules, AnEndGiftIsAFreeDrawOnlyWhenAllSixValuesAreZero) {
    EXPECT_TRUE(rewards::endGiftAllZero(record({{"end_gift_id", 1}, {"ingot", 20}})));
    Dictionary* xianLing = record({{"xian_ling", 5}});
    EXPECT_FALSE(rewards::endGiftAllZero(xianLing));
    const auto icons = rewards::endGiftIcons(xianLing);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].picture, "gift_XIAN_LING.png");
    EXPECT_FLOAT_EQ(icons[0].x, 10);
}

TEST(RewardRules, WhatAnEndGiftGaveAndWhatDoublingCosts) {
    auto text = [](const char* k) { return key(k); };
    Dictionary* gift =
        record({{"state_point", 5}, {"skill", 120'000}, {"nimbus", 3}, {"exp_buff", 2}, {"ingot", 20}, {"buff", 2}});
    EXPECT_EQ(rewards::endGiftRewardText(gift, text),
              "<user_state_point> + 5 <user_skill> + 12万 <user_nimbus> + 3<ling_qu_JL_exp_buff> + 2 ");
    EXPECT_EQ(rewards::doubleConfirmText(gift, text),
              "<ling_qu_JL_fan_bei1>20<ling_qu_JL_fan_bei2><ling_qu_JL_fan_bei3>2<ling_qu_JL_fan_bei4>");
    EXPECT_EQ(rewards::endGiftRewardText(record({}), text), "");
}

TEST(RewardRules, BigButtonTitlesFollowTheEndGift) {
    const struct {
        int id;
        const char* key;
    } cases[] = {
        {1, "ling_qu_JL_big_butn1"},  {13, "ling_qu_JL_big_butn1"}, {4, "ling_qu_JL_big_butn2"},
        {16, "ling_qu_JL_big_butn2"}, {7, "ling_qu_JL_big_butn3"},  {8, "button_LQ"},
    };
    for (const auto& c : cases) EXPECT_STREQ(rewards::bigButtonTitleKey(c.id), c.key) << c.id;
}

TEST(RewardRules, EachGiftRowSendsItsOwnRequestAndDayStonesOnlyWhileThere) {
    using rewards::Collect;
    EXPECT_EQ(rewards::collectionFor(-1, 0), Collect::Salary);
    EXPECT_EQ(rewards::collectionFor(-2, 1), Collect::DayStone);
    EXPECT_EQ(rewards::collectionFor(-2, 2), Collect::Nothing);
    EXPECT_EQ(rewards::collectionFor(-3, 0), Collect::XianLing);
    EXPECT_EQ(rewards::collectionFor(501, 0), Collect::SuperGift);
}

TEST(RewardRules, RowsStackFromTheTopAndTheLastStartsAtTwoHundred) {
    EXPECT_FLOAT_EQ(rewards::rowY(0, 3), 746);
    EXPECT_FLOAT_EQ(rewards::rowY(2, 3), 200);
    EXPECT_FLOAT_EQ(rewards::listHeight(3), 1019);
}

// ---- The top bar ------------------------------------------------------------------------

TEST(HomeTopLayer, UpdatesReplaceWhatTheyShowInsteadOfAddingToIt) {
    auto* bar = HomeTopLayer::create();
    ASSERT_NE(bar, nullptr);
    engine::Ref<HomeTopLayer> keep(bar);
    engine::Node* vip = bar->getChildByTag(HomeTopLayer::kVipBoxTag);
    bar->upVIPLevel(12);
    EXPECT_EQ(vip->childCount(), 4u) << "frame, word and two digits";
    bar->upVIPLevel(3);
    EXPECT_EQ(vip->childCount(), 3u) << "frame, word and one digit";
    bar->upVIPLevel(100);
    EXPECT_EQ(vip->childCount(), 3u) << "no picture for a tens digit of 10";

    Dictionary* info = record({{"level", 88}, {"coins", 100'000}, {"main_role_id", 3}, {"vip_level", 7}});
    info->set("nickname", engine::box("青云子"));
    bar->upUserInfo(info);
    info->set("main_role_id", engine::boxInt(999));
    bar->upUserInfo(info);
    engine::Node* holder = bar->getChildByTag(HomeTopLayer::kAvatarTag);
    ASSERT_EQ(holder->childCount(), 1u) << "one avatar, replaced";
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(holder->children()[0].get())->file(), home::kDefaultAvatar);

    bar->upIngnot(-5);
    EXPECT_EQ(bar->childByTag<engine::Label>(HomeTopLayer::kIngotTag)->string(), "0");
    bar->upprogress(0, 200);
    EXPECT_EQ(bar->childByTag<engine::Label>(HomeTopLayer::kPowerTextTag)->string(), "0/200");
    EXPECT_FLOAT_EQ(bar->getChildByTag(HomeTopLayer::kPowerBarTag)->contentSize().width, 0);
}

}  // namespace
