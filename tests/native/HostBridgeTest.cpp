// The host's reports and the renderer start, as the host drives them.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/native/HostBridge.h"
#include "app/native/HostReports.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/core/Value.h"

namespace {

// Plays the host's part towards the native bridge. Reports made on another thread wait until
// rendererFrame() runs on the main thread, which passes them to observers in the order made.
// rendererStart() needs an application maker; the first start then makes and launches the
// application, and later ones only restore its graphics.
class Watcher : public engine::Make<Watcher> {};

}  // namespace

TEST(HostReports, ArriveOnTheMainThreadAtTheNextFrameInTheOrderMade) {
    engine::Ref<Watcher> watcher = Watcher::create();
    std::vector<std::string> seen;
    const auto mainThread = std::this_thread::get_id();
    engine::NotificationCenter::shared().observe(watcher, "netWorkState", [&](engine::Object* payload) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        auto* report = dynamic_cast<engine::Dictionary*>(payload);
        ASSERT_NE(report, nullptr);
        seen.push_back("network " + std::to_string(report->i32("type")) + " '" + report->text("message") + "'");
    });
    engine::NotificationCenter::shared().observe(watcher, "ApplicationInfo", [&](engine::Object* payload) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        auto* text = dynamic_cast<engine::CocoData<std::string>*>(payload);
        ASSERT_NE(text, nullptr);
        seen.push_back("info " + text->value);
    });

    std::thread hostThread([] {
        app::reportNetworkState(0, "");
        app::reportApplicationInfo(R"({"appversion":"1.0"})");
        app::reportNetworkState(1, "wifi");
    });
    // Joining first means that all three reports have been made, so an empty list shows that they
    // are being held and are not merely late.
    hostThread.join();
    EXPECT_TRUE(seen.empty()) << "nothing is posted on the host's thread";

    // One frame delivers the whole backlog, across both notice names, without reordering it.
    app::rendererFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"network 0 ''", R"(info {"appversion":"1.0"})", "network 1 'wifi'"}));
}

TEST(RendererStart, LaunchesOnceAndOnlyRestoresGraphicsAfterAContextLoss) {
    // Filled in by the maker and by App, which is handed over as a unique_ptr and so cannot be
    // asked directly.
    struct Counts {
        int made = 0, launched = 0, restored = 0, frames = 0;
        int width = 0, height = 0;
    } counts;
    struct App : app::HostedApplication {
        Counts& c;
        explicit App(Counts& c) : c(c) {}
        void launch(int w, int h) override { ++c.launched, c.width = w, c.height = h; }
        void restoreGraphics() override { ++c.restored; }
        void runFrame() override { ++c.frames; }
    };
    EXPECT_FALSE(app::rendererStart(720, 1280)) << "nothing to launch yet";
    app::setApplicationMaker([&] {
        ++counts.made;
        return std::make_unique<App>(counts);
    });
    // Three starts in a row: the first gives made 1 and launched 1, the other two give restored 2.
    EXPECT_TRUE(app::rendererStart(1080, 1920));
    EXPECT_TRUE(app::rendererStart(1080, 1920));
    EXPECT_TRUE(app::rendererStart(1080, 1920));
    app::rendererFrame();
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.launched, 1);
    EXPECT_EQ(counts.restored, 2);
    EXPECT_EQ(counts.frames, 1);
    EXPECT_EQ(counts.width, 1080);
    EXPECT_EQ(counts.height, 1920);
    EXPECT_NE(app::runningApplication(), nullptr);
}
