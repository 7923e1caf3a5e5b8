/*
 * Drives one process-wide application for a host: a maker set beforehand builds it, the first
 * start launches it, and frames, pauses and resumes are passed on to it. Whether the application
 * pointer is set decides what an entry does. No lock guards that pointer or the maker.
 */
#include "bridge/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace app {

namespace {

// Built on first use, so a maker can be set during static initialization.
std::function<std::unique_ptr<HostedApplication>()>& maker() {
    static std::function<std::unique_ptr<HostedApplication>()> m;
    return m;
}

// The application lives until the process ends and is never destroyed: ending it at exit
// would reach singletons that have already ended.
std::unique_ptr<HostedApplication>& application() {
    static auto* a = new std::unique_ptr<HostedApplication>();
    return *a;
}

}  // namespace

void setApplicationMaker(std::function<std::unique_ptr<HostedApplication>()> m) { maker() = std::move(m); }

bool rendererStart(int frameWidth, int frameHeight) {
    if (auto& running = application()) {
        engine::logLine("graphics context re-created: restoring its state");
        running->restoreGraphics();
        return true;
    }
    if (!maker()) {
        engine::logLine("renderer start without an application to launch");
        return false;
    }
    application() = maker()();
    // A null result leaves nothing stored, and the next start calls the maker again.
    if (!application()) return false;
    engine::logf("launching the application on a %dx%d surface", frameWidth, frameHeight);
    application()->launch(frameWidth, frameHeight);
    return true;
}

void rendererFrame() {
    // Queued work runs even when no application exists.
    engine::MainQueue::shared().drain();
    if (auto& running = application()) running->runFrame();
}

void rendererPause() {
    if (auto& running = application()) running->enterBackground();
}

void rendererResume() {
    if (auto& running = application()) running->enterForeground();
}

// The maker stays set, ready for the next start.
void rendererStop() { application().reset(); }

HostedApplication* runningApplication() { return application().get(); }

}  // namespace app
