// The desktop hosts' bridge: the application's quit ends the frame loop, the edition setting
// is the host's language, and the network report comes back on the main thread.

#include "support/Journey.h"

#include "bridge/HostBridge.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/Settings.h"
#include "hosts/common/HostedRuntime.h"
#include "hosts/common/MachineHost.h"

namespace {

class Machine : public journey::Journey {};

TEST_F(Machine, QuitEndsTheLoopAndTheEditionIsTheLanguage) {
    EXPECT_EQ(&app::host(), static_cast<app::HostBridge*>(&hosts::machineHost()));
    EXPECT_FALSE(engine::Director::shared().endRequested());
    engine::post("closeAPP");
    EXPECT_TRUE(engine::Director::shared().endRequested());

    for (const auto& [edition, language] : {std::pair{"0", 0}, std::pair{"1", 1}}) {
        engine::Settings::shared().set("edition", edition);
        EXPECT_EQ(app::host().getLanguage(), language);
    }
}

TEST_F(Machine, TheNetworkReportArrivesOnTheNextFrame) {
    engine::Ref<engine::Dictionary> target = engine::Dictionary::create();
    int reports = 0;
    engine::NotificationCenter::shared().observe(target, "netWorkState", [&](engine::Object*) { ++reports; });
    app::host().getNetworkState();
    EXPECT_EQ(reports, 0);
    app.frames(1);
    EXPECT_EQ(reports, 1);
}

}  // namespace
