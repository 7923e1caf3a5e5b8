// The host's reports, as a host thread makes them.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "bridge/HostReports.h"
#include "bridge/Renderer.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/core/Value.h"

namespace {

// Has no behaviour of its own; it is the object under which both handlers are registered.
class Watcher : public engine::Make<Watcher> {};

}  // namespace

TEST(HostReports, ArriveOnTheMainThreadAtTheNextFrameInTheOrderMade) {
    engine::Ref<Watcher> watcher = Watcher::create();
    // Written by both handlers without a lock, which is sound only because they run on the main
    // thread, as each of them checks.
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
        // This notification carries one plain text, whereas the network state comes as a
        // dictionary with a type and a message.
        auto* text = dynamic_cast<engine::CocoData<std::string>*>(payload);
        ASSERT_NE(text, nullptr);
        seen.push_back("info " + text->value);
    });

    std::thread hostThread([] {
        app::reportNetworkState(0, "");
        app::reportApplicationInfo(R"({"appversion":"1.0"})");
        app::reportNetworkState(1, "wifi");
    });
    // Joining first means the three reports have been made, so an empty list proves they were held
    // back and not merely late.
    hostThread.join();
    EXPECT_TRUE(seen.empty()) << "nothing is posted on the host's thread";

    // A single frame delivers the whole backlog. The expected list interleaves the two
    // notification names, so order is kept across names and not just within one.
    app::rendererFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"network 0 ''", R"(info {"appversion":"1.0"})", "network 1 'wifi'"}));
    engine::ReleasePool::shared().drain();
}
