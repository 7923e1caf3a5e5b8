/*
 * Checks the decisions behind the falling-sky draw: the price of a blow, the fish's title and
 * picture, the buttons it offers, and the next step of a one-key run. The award functions follow:
 * they read amounts from reply dictionaries, add them up and word them. Award values are listed as
 * fame, skill, xiu_wei and state_point, and that order matters when reading the cases.
 */
#include <gtest/gtest.h>

#include "activity/daily/falling_sky/FallingSkyRules.h"
#include "engine/core/Value.h"

namespace {

using namespace falling_sky;

TEST(FallingSkyRules, ABlowIsPricedByItsStageAndOtherStagesKeepThePrice) {
    struct Case {
        int stage, previous, price;
    };
    // Stages 1 to 4 have prices of their own and ignore the previous one: stage 2 after 200 costs
    // 50. Stages 0, 5 and 9 have none and hand back the price passed in.
    for (const Case c : {Case{1, 0, 50}, Case{2, 200, 50}, Case{3, 0, 100}, Case{4, 50, 200}, Case{5, 200, 200},
                         Case{0, 0, 0}, Case{9, 100, 100}})
        EXPECT_EQ(blowPrice(c.stage, c.previous), c.price) << c.stage;
}

TEST(FallingSkyRules, TitlesAndPicturesFollowStageAndColour) {
    struct Case {
        int stage, image;
        const char* title;
        const char* picture;
    };
    // Title and picture fall back separately. Stage 7 drops the stage word but keeps the colour,
    // image 9 keeps the stage word alone with the default picture, and image 0 has no title
    // whatever its stage.
    for (const Case& c :
         {Case{1, 1, "一阶绿色龙鱼", "shuiyin_XCTJ_green.png"}, Case{5, 4, "五阶金色龙鱼", "shuiyin_XCTJ_gold.png"},
          Case{3, 3, "三阶紫色龙鱼", "shuiyin_XCTJ_purple.png"}, Case{7, 2, "蓝色龙鱼", "shuiyin_XCTJ_blue.png"},
          Case{2, 9, "二阶", "shuiyin_XCTJ_1.png"}, Case{3, 0, "", "shuiyin_XCTJ_1.png"}}) {
        EXPECT_EQ(fishTitle(c.stage, c.image), c.title) << c.stage << "/" << c.image;
        EXPECT_STREQ(fishPicture(c.image), c.picture) << c.image;
    }
    // Images 0 and 9 share the default picture, but only 0, which stands for no fish, draws it
    // faintly.
    EXPECT_TRUE(fishPictureIsFaint(0));
    EXPECT_FALSE(fishPictureIsFaint(9));
}

TEST(FallingSkyRules, AFishOffersItsButtons) {
    struct Case {
        int image, stage;
        bool award;
        Offer offer;
    };
    // The award flag matters when there is no fish: image 0 at stage 0 offers the small harvest
    // with an award and a draw without one. With a fish on screen the flag changes nothing, as the
    // last case shows.
    for (const Case c : {Case{1, 1, true, Offer::BlowOrCollect}, Case{4, 5, true, Offer::FullHarvest},
                         Case{0, 2, true, Offer::Draw}, Case{0, 0, true, Offer::SmallHarvest},
                         Case{0, 0, false, Offer::Draw}, Case{3, 4, false, Offer::BlowOrCollect}})
        EXPECT_EQ(offerFor(c.image, c.stage, c.award), c.offer) << c.image << "/" << c.stage;
}

TEST(FallingSkyRules, AOneKeyRunBlowsOnlyGoldBelowTheLastStageWhileBlowsAndIngotsLast) {
    struct Case {
        int image, stage, blows;
        long long ingots;
        int price;
        Step step;
    };
    // A blow needs image 4, a stage below 5, a blow left and enough ingots. The limit is
    // inclusive: 200 ingots pay for a price of 200, and 199 do not.
    for (const Case c : {Case{4, 1, 2, 1000, 50, Step::Blow}, Case{4, 4, 1, 200, 200, Step::Blow},
                         Case{4, 4, 1, 199, 200, Step::Collect},  // the blow that would overdraw
                         Case{4, 5, 4, 9999, 200, Step::Collect},  // a stage-5 fish is collected
                         Case{4, 2, 0, 9999, 50, Step::Collect}, Case{3, 1, 4, 9999, 50, Step::Collect}})
        EXPECT_EQ(nextStep(c.image, c.stage, c.blows, c.ingots, c.price), c.step) << c.image << "/" << c.stage;
    EXPECT_EQ(blowsForRow(0), 0);
    EXPECT_EQ(blowsForRow(4), 4);
    // Row -1, meaning no row, must give no blows rather than a negative number.
    EXPECT_EQ(blowsForRow(-1), 0);
}

TEST(FallingSkyRules, AwardsAreReadFromTheirRecordElseFromTheReply) {
    engine::Ref<engine::Dictionary> flat(engine::Dictionary::create());
    flat->set("fame", engine::boxInt(5));
    flat->set("skill", engine::boxInt(100));
    // Amounts missing from the reply read as 0.
    EXPECT_EQ(awardOf(*flat), (Award{5, 100, 0, 0}));

    engine::Ref<engine::Dictionary> nested(engine::Dictionary::create());
    auto* record = engine::Dictionary::create();
    record->set("xiu_wei", engine::boxInt(3));
    record->set("state_point", engine::boxInt(2));
    nested->set("return_award", record);
    nested->set("fame", engine::boxInt(99));  // the record wins
    EXPECT_EQ(awardOf(*nested), (Award{0, 0, 3, 2}));
    // The run's reader prefers last_award where it is present, while the plain reader goes on
    // using return_award. One reply can so give two different awards.
    auto* last = engine::Dictionary::create();
    last->set("fame", engine::boxInt(7));
    nested->set("last_award", last);
    EXPECT_EQ(runAwardOf(*nested), (Award{7, 0, 0, 0}));
    EXPECT_EQ(awardOf(*nested), (Award{0, 0, 3, 2}));
    EXPECT_FALSE(Award{}.any());
    EXPECT_EQ(sum({Award{1, 2, 3, 4}, Award{10, 20, 30, 40}}), (Award{11, 22, 33, 44}));
}

TEST(FallingSkyRules, AwardLinesAndTheCollectMessage) {
    // The text order differs from the field order: the fourth value, 境界, comes before the third,
    // 仙令. Amounts of 0 give no line.
    EXPECT_EQ(awardLines(Award{5, 100, 3, 2}), (std::vector<std::string>{"声望+5", "阅历+100", "境界+2", "仙令+3"}));
    EXPECT_EQ(awardLines(Award{0, 100, 0, 0}), (std::vector<std::string>{"阅历+100"}));
    EXPECT_EQ(collectMessage(Award{5, 100, 3, 2}), "声望+5 阅历+100\n境界+2 仙令+3");
    EXPECT_EQ(collectMessage(Award{0, 100, 0, 0}), " 阅历+100");  // no fame: it starts with the space
    EXPECT_EQ(collectMessage(Award{}), "");
}

}  // namespace
