#pragma once
// What the application asks of its host: the Java activity on a phone, the window or the
// headless driver on a desktop. Each host installs its own bridge at start; without one the
// calls do nothing and the language is simplified.

#include <string>

class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// The busy indicator: 1 shows it, 2 hides it.
    virtual void setSateWating(int state) {}
    /// Asks for the application and device information; the answer comes back through
    /// `reportApplicationInfo`.
    virtual void getApplicationInfo() {}
    /// Asks for the network state; the answer comes back through `reportNetworkState`.
    virtual void getNetworkState() {}
    /// Asks the host to quit.
    virtual void closeApp() {}
    /// The host's language: 0 simplified, 1 traditional (anything else reads as simplified).
    virtual int getLanguage() { return 0; }
    /// Hands an update to the host (`upApplication(a, b, n)` on a phone).
    virtual void upApplaction(int n, const std::string& a, const std::string& b) {}
    /// Tells the host the file name of a crash dump just written. It runs inside the crash
    /// handler of a dying process: it allocates nothing beyond what the host's own call needs,
    /// takes no lock and does not throw.
    virtual void nativeCrashed(const char* fileName) noexcept {}

    /// The installed bridge (a bridge that does nothing when none is).
    static HostBridge& current();
    /// Installs `bridge` (not owned; it must outlive its use); null restores the default.
    static void install(HostBridge* bridge);
};

/// The host's two reports. They may arrive on any thread: each is queued and posted on the
/// main thread at the start of the next frame, in the order they came.
/// "ApplicationInfo" with a text box of the whole JSON text.
void reportApplicationInfo(std::string json);
/// "netWorkState" with {"type": integer box, "message": text box}; type 0 means no network.
void reportNetworkState(int type, std::string message);
