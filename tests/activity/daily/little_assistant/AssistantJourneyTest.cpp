// Journeys through the little assistant: from the function hall's icon, claims over real
// sockets.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "activity/daily/little_assistant/LittleHelperScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

class Assistant : public journey::PhoneJourney {
protected:
    Assistant() {
        // The assistant's function is open to this player.
        setPlayer({.vip = 3, .functions = {{9, hosts::kFunctionOpen}}});
    }

    sandbox::GameHost& host() { return server.host(); }

    // Walks from the hub through the function hall to the assistant. The title only proves that
    // the screen is up; the further 1.5 s leave time for its first replies to be drawn.
    void openAssistant() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_XZS.png");
        player.expectText("小助手");
        player.wait(1.5);
    }
    // Looks the scene up afresh on each call, because reopening the screen makes an earlier
    // pointer stale. The result is null while a scene of another type is current.
    LittleHelperScene* scene() {
        return dynamic_cast<LittleHelperScene*>(SceneControl::getInstance()->getCurrentScene());
    }
};

TEST_F(Assistant, AClaimShowsItsRewardsAndWhatIsMissingForTheNext) {
    openAssistant();
    player.expectText("当前可领取奖励");
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->steps().size(), 15u);
    // Frame 2 is what ringFrames(0, 15) gives: nothing claimed of fifteen steps.
    EXPECT_EQ(scene()->page()->ringFrame(), 2);
    player.tap("领取");
    player.expectText("阅历＋200");
    player.expectText("还差5活跃度可领取");
    EXPECT_THAT(server.last("get_award_assistant"), HasField("id", 1));
}

TEST_F(Assistant, TooManyTokensRefuseTheClaimOnTheScreen) {
    // With 20 tokens held there is no room for more: tokensWouldOverflow accepts 18 + 2 and
    // refuses 18 + 3.
    host().setReply("get_xun_xian_ling_number", R"({ "number": 20 })");
    openAssistant();
    player.tap("领取");
    player.expectText("龙鱼令已满");
    player.wait(0.5);
    // The wait before this gives a wrongly sent request time to reach the server, so a count of 0
    // means that the refusal came before sending.
    EXPECT_EQ(server.count("get_award_assistant"), 0u);
}

TEST_F(Assistant, ARefusedClaimKeepsTheCount) {
    host().setReply("get_award_assistant", R"({ "result": 116 })");
    openAssistant();
    player.tap("领取");
    player.expectText("已经领取");
    player.wait(0.5);
    EXPECT_EQ(scene()->claimed(), 0);
    player.expectText("当前可领取奖励");
}

TEST_F(Assistant, TheInkBehindTheDigitsHasNoSquareEdge) {
    openAssistant();
    player.expectText("当前可领取奖励");
    const auto inks = app.probe().pictures("number_moji.png");
    ASSERT_EQ(inks.size(), 1u);
    const engine::Rect ink = inks.front().world;
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's picture.
    const auto png = std::filesystem::temp_directory_path() / ("assistant-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(app.savePNG(png.string()));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // The pixels are already in memory, so the file can go before the check and is not left behind
    // when loading fails.
    std::filesystem::remove(png);
    ASSERT_NE(loaded, nullptr);
    // One known format of four bytes a pixel is needed because brightness reads each pixel as a
    // 32-bit word.
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(frame, nullptr);
    // The design is 720 wide and 1280 high. On a frame 1440 wide the scale is 2, so the design
    // point (100, 1180) is read at pixel (200, 200).
    const double scale = frame->w / 720.0;
    // The brightness at a point of the design (y upwards).
    const auto brightness = [&](float x, float y) {
        const int px = static_cast<int>(x * scale), py = static_cast<int>((1280 - y) * scale);
        // The pitch counts bytes and may include padding, so the row is found in bytes before the
        // pointer is read as pixels.
        const auto* row = static_cast<const std::uint8_t*>(frame->pixels) + py * frame->pitch;
        const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[px];
        return static_cast<int>((argb >> 16 & 0xff) + (argb >> 8 & 0xff) + (argb & 0xff)) / 3;
    };
    // Just inside and just outside each corner of the picture's square: the same shade.
    for (const auto& [dx, dy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // The signs of dx and dy point outwards from the corner: subtracting 6 units goes into the
        // picture, adding them leaves it.
        const float cx = dx > 0 ? ink.maxX() : ink.minX(), cy = dy > 0 ? ink.maxY() : ink.minY();
        const int inside = brightness(cx - dx * 6.f, cy - dy * 6.f), outside = brightness(cx + dx * 6.f, cy + dy * 6.f);
        EXPECT_LE(std::abs(inside - outside), 4)
            << "corner " << dx << "," << dy << ": " << inside << " against " << outside;
    }
    SDL_FreeSurface(frame);
}

TEST_F(Assistant, AReopenedScreenHasItsStepsOnceAndOddRepliesCrashNothing) {
    openAssistant();
    player.back();
    player.wait(1);
    openHallIcon("icon_XZS.png");
    player.expectText("小助手");
    player.wait(1.5);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->steps().size(), 15u);
    // 12000 has more digits than the digit pictures cover, and the pushes after it lack their
    // fields or answer no claim.
    host().push("info_assistant", R"({ "complete_number": 12000 })");
    player.wait(0.5);
    host().push("info_assistant", "{}");
    host().push("get_award_assistant", R"({ "result": 6 })");
    host().push("get_award_assistant", R"({ "result": 6 })");
    player.wait(1);
    EXPECT_TRUE(player.sees("小助手"));
}

}  // namespace
