#include "bridge/HostBridge.h"

#include <atomic>

#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/core/Value.h"

namespace app {
namespace {
// Answers like a host whose methods cannot be found: nothing happens, the language is 0.
HostBridge silent;
// Read by the crash handler on whatever thread crashes.
std::atomic<HostBridge*> current{&silent};
}  // namespace

HostBridge& host() { return *current.load(); }

void installHost(HostBridge* bridge) { current.store(bridge ? bridge : &silent); }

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
