#include "app/native/HostBridge.h"

#include <atomic>

namespace app {
namespace {
// Answers like a host whose methods cannot be found: nothing happens, the language is 0.
HostBridge silent;
// Read by the crash handler on whatever thread crashes.
std::atomic<HostBridge*> current{&silent};
}  // namespace

HostBridge& host() { return *current.load(); }

void installHost(HostBridge* bridge) { current.store(bridge ? bridge : &silent); }

}  // namespace app
