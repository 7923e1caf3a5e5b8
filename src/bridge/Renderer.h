#pragma once
// The renderer's entries as a host calls them: its start, on every new graphics surface, its
// frame, and the pause and resume of the host's activity.

#include <functional>
#include <memory>

namespace app {

/// The application as a renderer drives it: launched on the first surface, asked to restore
/// its graphics state after the context was re-created, and run one frame at a time.
class HostedApplication {
public:
    virtual ~HostedApplication() = default;
    virtual void launch(int frameWidth, int frameHeight) = 0;
    virtual void restoreGraphics() = 0;
    virtual void runFrame() = 0;
    /// The host went to the background (frames stop) or came back.
    virtual void enterBackground() {}
    virtual void enterForeground() {}
};

/// How the host makes the application; set once by whatever links the application in.
void setApplicationMaker(std::function<std::unique_ptr<HostedApplication>()> maker);

/// The renderer's start: the first call makes and launches the application, every later one
/// (after the graphics context was lost) only restores its graphics state; nothing else is made
/// again. Returns false when there is no application to launch.
bool rendererStart(int frameWidth, int frameHeight);
/// One frame: the work queued for the main thread (the host's reports among it), then the
/// application's own frame.
void rendererFrame();
/// The host's activity went to the background or came back; nothing before the launch.
void rendererPause();
void rendererResume();
/// Ends the application started by `rendererStart` (a host closing down, or a test about to
/// start the next); the next `rendererStart` launches a new one.
void rendererStop();
/// The application started by `rendererStart`, or null.
HostedApplication* runningApplication();

}  // namespace app
