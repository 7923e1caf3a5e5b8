#pragma once
// The seam between the companion and the host it runs in. The companion asks the host for
// things through `HostBridge` (the busy indicator, quitting, the language, the device and
// network reports, crash dumps); the host answers through `reportApplicationInfo` and
// `reportNetworkState` and starts the application through `rendererStart`.
//
// The phone host implements the bridge with calls into its Java classes, the desktop host with
// a window and the machine's own answers; tests install a recording bridge.

#include <functional>
#include <memory>
#include <string>

namespace app {

/// Busy indicator states as the host takes them.
enum class BusyState : int { Show = 1, Hide = 2 };

class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// 1 shows the host's busy indicator, 2 hides it.
    virtual void setSateWating(int state) = 0;
    /// Asks for the application and device information; the answer comes back through
    /// `reportApplicationInfo`.
    virtual void getApplicationInfo() = 0;
    /// Asks the host to update the application; nothing in the companion asks for it.
    virtual void upApplaction(int n, const std::string& a, const std::string& b) = 0;
    /// Asks for the network state; the answer comes back through `reportNetworkState`.
    virtual void getNetworkState() = 0;
    /// Asks the host to quit.
    virtual void closeApp() = 0;
    /// The host's language: 0 simplified, 1 traditional (anything else reads as simplified).
    virtual int getLanguage() = 0;
    /// Tells the host the file name of a crash dump just written. Runs inside the crash
    /// handler of a dying process: it may allocate nothing, take no lock and must not throw.
    virtual void nativeCrashed(const char* fileName) noexcept = 0;
};

/// The bridge in use; a silent one (language 0, every request ignored) until a host installs
/// its own. The host keeps ownership and installs null before destroying it.
HostBridge& host();
void installHost(HostBridge* bridge);

/// The application object a host starts: launched on the first graphics surface, asked to
/// restore its graphics state when the context was re-created, and driven one frame at a time.
class HostedApplication {
public:
    virtual ~HostedApplication() = default;
    virtual void launch(int frameWidth, int frameHeight) = 0;
    virtual void restoreGraphics() = 0;
    virtual void runFrame() = 0;
};

/// How the host makes the application object; set once by whatever links the application in.
void setApplicationMaker(std::function<std::unique_ptr<HostedApplication>()> maker);

/// The renderer's start: the first call makes and launches the application, every later one
/// (after the graphics context was lost) only restores its graphics state. Returns false when
/// no application can be made.
bool rendererStart(int frameWidth, int frameHeight);
/// One frame: the work queued for the main thread (the host's reports among it), then the
/// application's own frame.
void rendererFrame();
/// The application started by `rendererStart`, or null.
HostedApplication* runningApplication();

}  // namespace app
