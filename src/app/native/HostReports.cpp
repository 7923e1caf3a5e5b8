/*
 * Carries the host's answers onto the main queue, where they go out as notifications. The strings
 * are moved into the queued work, so they outlive the call that brought them.
 */
#include "app/native/HostReports.h"

#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/core/Value.h"

namespace app {

void reportApplicationInfo(std::string json) {
    engine::MainQueue::shared().post([json = std::move(json)] { engine::post("ApplicationInfo", engine::box(json)); });
}

void reportNetworkState(int type, std::string message) {
    engine::MainQueue::shared().post([type, message = std::move(message)] {
        auto* report = engine::Dictionary::create();
        report->set("type", engine::boxInt(type));
        report->set("message", engine::box(message));
        engine::post("netWorkState", report);
    });
}

}  // namespace app
