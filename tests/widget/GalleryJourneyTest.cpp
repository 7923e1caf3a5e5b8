// The widget gallery driven like any screen: by what it shows, with real touches.
#include "support/Journey.h"

namespace {

class Gallery : public journey::Journey {};

TEST_F(Gallery, TheConfirmationKeepsTheScreenAndClosesOnEitherButton) {
    show("widgets_spend");
    player.expectText("您确认花费50元宝、12万铜钱");
    player.tap("取消");
    player.wait(0.2);
    EXPECT_FALSE(player.sees("您确认花费")) << "cancel closes the confirmation";

    show("widgets_message");
    player.expectText("下注成功");
    player.tap("确认");
    player.wait(0.2);
    EXPECT_FALSE(player.sees("下注成功"));
}

TEST_F(Gallery, AnOpenListTakesTheTapOnItsRowAndShowsTheChoiceInItsHead) {
    show("widgets");
    player.expectText("一区 云溪");
    player.tap("三区 凌霄");
    player.wait(0.2);
    EXPECT_FALSE(player.sees("一区 云溪")) << "the list closed after the choice";
    EXPECT_TRUE(player.sees("三区 凌霄")) << "the head shows the choice";
}

}  // namespace
