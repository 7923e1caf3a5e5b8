#include "app/native/HostBridge.h"

#include <atomic>

#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/core/Value.h"

namespace {
HostBridge g_quiet;
std::atomic<HostBridge*> g_bridge{nullptr};
}  // namespace

HostBridge& HostBridge::current() {
    HostBridge* bridge = g_bridge.load();
    return bridge ? *bridge : g_quiet;
}

void HostBridge::install(HostBridge* bridge) { g_bridge.store(bridge); }

void reportApplicationInfo(std::string json) {
    engine::MainQueue::shared().post(
        [json = std::move(json)] { engine::post("ApplicationInfo", engine::box(json)); });
}

void reportNetworkState(int type, std::string message) {
    engine::MainQueue::shared().post([type, message = std::move(message)] {
        auto* report = engine::Dictionary::create();
        report->set("type", engine::boxInt(type));
        report->set("message", engine::box(message));
        engine::post("netWorkState", report);
    });
}
