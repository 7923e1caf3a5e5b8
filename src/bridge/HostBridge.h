#pragma once
// The seam between the companion and the host it runs in. The companion asks the host for
// things through `HostBridge` (the busy indicator, quitting, the language, the device and
// network reports, crash dumps); the host answers through `reportApplicationInfo` and
// `reportNetworkState`.
//
// The phone host implements the bridge with calls into its Java classes, the desktop host with
// a window and the machine's own answers; tests install a recording bridge.

#include <string>

#include "bridge/HostReports.h"  // the host's answers

namespace app {

/// Busy indicator states as the host takes them.
enum class BusyState : int { Show = 1, Hide = 2 };

class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// 1 shows the host's busy indicator, 2 hides it.
    virtual void setSateWating(int state) {}
    /// Asks for the application and device information; the answer comes back through
    /// `reportApplicationInfo`.
    virtual void getApplicationInfo() {}
    /// Asks the host to update the application; nothing in the companion asks for it.
    virtual void upApplaction(int n, const std::string& a, const std::string& b) {}
    /// Asks for the network state; the answer comes back through `reportNetworkState`.
    virtual void getNetworkState() {}
    /// Asks the host to quit.
    virtual void closeApp() {}
    /// The host's language: 0 simplified, 1 traditional (anything else reads as simplified).
    virtual int getLanguage() { return 0; }
    /// Tells the host the file name of a crash dump just written. Runs inside the crash
    /// handler of a dying process, on the crashing thread: it allocates nothing beyond what the
    /// host's own call needs, takes no lock and does not throw.
    virtual void nativeCrashed(const char* fileName) noexcept {}
};

/// The bridge in use; a silent one (language 0, every request ignored) until a host installs
/// its own. The host keeps ownership and installs null before destroying it.
HostBridge& host();
void installHost(HostBridge* bridge);

}  // namespace app
