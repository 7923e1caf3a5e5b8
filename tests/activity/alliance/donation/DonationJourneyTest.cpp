// Journeys through the alliance donation, over real sockets.

#include "support/Journey.h"

namespace {

using journey::HasField;

class AllianceDonation : public journey::PhoneJourney {
protected:
    // The donation talks to the cross server, so replies are scripted and requests counted on
    // cross.
    sandbox::GameHost& host() { return cross.host(); }

    void openDonation() {
        setPlayer({.level = 100});
        reachCrossServer();
        player.wait(0.5);
        player.tap("仙盟活动");
        player.expectText("immortalfaction_activity_donate.png");
        player.wait(1);
        player.tap("immortalfaction_activity_donate.png");
        player.expectText("仙盟捐献");
        player.expectText("云溪剑阁");
    }
};

TEST_F(AllianceDonation, ThreeUnitsOfFiftyThousandSendThirtyThousandAndAskTheListAgain) {
    openDonation();
    player.expectText("5万");
    player.expectText("紫霞仙子");
    player.expectText("盟主");
    player.expectText("1800/4000");
    player.expectText("18/20");

    player.type("万铜钱", "3");
    player.expectText("可获得3贡献");
    // Set before the press, because a successful donation asks for the list again. The new
    // allowance is 50000 less 30000, shown as 2万.
    host().setReply("get_st_union_donate_list", R"({ "can_donate": 20000, "member_list": [],
      "st_union_info": { "name": "云溪剑阁", "level": 3 } })");
    player.tap("捐献");
    player.expectText("捐献成功 贡献值 +3");
    // The field counts in units of ten thousand, so 3 is sent as 30000 coins.
    EXPECT_THAT(cross.last("st_union_donate"), HasField("coin", 30000));
    player.expectText("2万");
    player.expectText("可获得0贡献");
    player.wait(1);
    // One request from opening the screen and one after the donation.
    EXPECT_EQ(cross.count("get_st_union_donate_list"), 2u);
    EXPECT_FALSE(player.sees("紫霞仙子"));  // the empty ranking of the new list
}

TEST_F(AllianceDonation, NothingTypedIsRefusedAndAFailureKeepsTheNumberForTheNextPress) {
    host().setReply("st_union_donate", R"({ "result": 63 })");
    openDonation();
    player.tap("捐献");
    player.expectText("请输入大于0的数");
    EXPECT_EQ(cross.count("st_union_donate"), 0u);
    player.wait(1.6);
    // Nine units would be 90000, more than the 50000 allowed, so the amount sent is cut to the
    // allowance.
    player.type("万铜钱", "9");
    player.tap("捐献");
    player.expectText("铜钱不足");
    EXPECT_THAT(cross.last("st_union_donate"), HasField("coin", 50000));  // the whole allowance
    player.wait(1.6);
    // Nothing is typed again: the failed donation kept the number, and this press sends a second
    // request.
    player.tap("捐献");
    player.expectText("铜钱不足");
    EXPECT_EQ(cross.count("st_union_donate"), 2u);
    player.expectText("5万");
}

TEST_F(AllianceDonation, ASecondPressWhileTheDonationIsOutSendsNothing) {
    host().setSilent("st_union_donate");
    openDonation();
    player.type("万铜钱", "1");
    player.tap("捐献");
    player.wait(0.3);
    player.tap("捐献");
    player.wait(0.5);
    // The second press must be held back by the screen itself, as the silent server has answered
    // nothing.
    EXPECT_EQ(cross.count("st_union_donate"), 1u);
    // A reply with no member records and no alliance crashes nothing.
    host().push("get_st_union_donate_list", R"({ "can_donate": 9999 })");
    // Below ten thousand the allowance is shown in plain digits.
    player.expectText("9999");
}

TEST_F(AllianceDonation, AnUnansweredDonationFreesTheButtonAfterItsTimeAndAnAnswerToNoneChangesNothing) {
    host().setSilent("st_union_donate");
    openDonation();
    player.type("万铜钱", "1");
    player.tap("捐献");
    player.wait(0.3);
    player.tap("捐献");
    player.wait(0.5);
    EXPECT_EQ(cross.count("st_union_donate"), 1u);
    // No answer within the time-out: the button sends again.
    player.wait(30);
    host().setReply("st_union_donate", R"({ "result": 0 })");
    // 50000 less one unit of 10000 leaves 40000, shown as 4万.
    host().setReply("get_st_union_donate_list", R"({ "can_donate": 40000, "st_union_info": { "name": "云溪剑阁" } })");
    player.tap("捐献");
    player.expectText("捐献成功 贡献值 +1");
    EXPECT_EQ(cross.count("st_union_donate"), 2u);
    player.expectText("4万");
    player.wait(1.6);
    // The first donation's answer at last answers the second, already answered, request: none.
    host().push("st_union_donate", R"({ "result": 0 })");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("4万"));
    // 3万 would mean that the stray answer had taken off another unit.
    EXPECT_FALSE(player.sees("3万"));
}

}  // namespace
