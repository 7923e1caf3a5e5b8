// The renderer start, as the host drives it.

#include <gtest/gtest.h>

#include <memory>

#include "bridge/Renderer.h"

using namespace app;

// The renderer keeps its application between these calls, so the order of the steps matters: the
// refused start must come before a maker is set, and no application may have been launched earlier
// in the same process.
TEST(RendererStart, LaunchesOnceAndOnlyRestoresGraphicsAfterAContextLoss) {
    struct Counts {
        int made = 0, launched = 0, restored = 0, frames = 0, background = 0, foreground = 0;
        int width = 0, height = 0;
    } counts;
    struct App : HostedApplication {
        Counts& c;
        explicit App(Counts& c) : c(c) {}
        void launch(int w, int h) override { ++c.launched, c.width = w, c.height = h; }
        void restoreGraphics() override { ++c.restored; }
        void runFrame() override { ++c.frames; }
        void enterBackground() override { ++c.background; }
        void enterForeground() override { ++c.foreground; }
    };
    EXPECT_FALSE(rendererStart(720, 1280)) << "nothing to launch yet";
    rendererPause();  // before the launch: nothing to pause
    rendererResume();
    setApplicationMaker([&] {
        ++counts.made;
        return std::make_unique<App>(counts);
    });
    // The first start makes and launches the application, and the two after it stand for lost
    // contexts. Each of those only restores graphics, hence made 1, launched 1 and restored 2.
    EXPECT_TRUE(rendererStart(1080, 1920));
    EXPECT_TRUE(rendererStart(1080, 1920));
    EXPECT_TRUE(rendererStart(1080, 1920));
    rendererFrame();
    rendererPause();
    rendererResume();
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.launched, 1);
    EXPECT_EQ(counts.restored, 2);
    EXPECT_EQ(counts.frames, 1);
    // One of each, although pause and resume were each called twice: the pair before the launch is
    // dropped, not held back for later.
    EXPECT_EQ(counts.background, 1);
    EXPECT_EQ(counts.foreground, 1);
    EXPECT_EQ(counts.width, 1080);
    EXPECT_EQ(counts.height, 1920);
    EXPECT_NE(runningApplication(), nullptr);
}
