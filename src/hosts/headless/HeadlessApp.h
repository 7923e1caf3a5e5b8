#pragma once
// The companion on an offscreen canvas: the same application object the window starts, on a
// fixed clock that the caller advances (tests) or on the real one (scripted journeys against
// real servers). Everything a player does goes through the touch dispatcher and the input
// method, as a finger and a keyboard would.

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Probe.h"
#include "engine/runtime/Runtime.h"

namespace hosts {

class HeadlessApp {
public:
    struct Options {
        /// Time moves only when frames run (tests); false: the real clock.
        bool fixedClock = true;
        /// Launch the registered application (false: an empty stage for one registered screen).
        bool launch = true;
    };

    HeadlessApp();
    explicit HeadlessApp(Options options);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    /// False when the canvas or the application could not start; `error()` says why.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    /// Runs `n` frames. On the fixed clock each advances it by the frame interval; on the real
    /// clock they run back to back.
    void frames(int n);
    /// Lets `seconds` of the app's clock pass, a frame at a time.
    void advance(double seconds);
    /// Runs frames until `done` holds or `seconds` of the app's clock have passed. On the
    /// fixed clock, a frame that finds nothing gives the servers' threads a moment to answer.
    bool waitUntil(const std::function<bool()>& done, double seconds);

    /// Runs frames until the start-up is quiet: no request in flight and no slide for a quarter
    /// of a second (at most 10 s of the app's clock), so that a screen shown next stays.
    void settle();
    /// Ends the application and launches a fresh one (the scenes go; the models keep their state).
    bool restart();
    /// Shows a registered screen on its own (the contact sheet, a screen's own tests).
    bool showScreen(const std::string& name);

    engine::Probe& probe() { return probe_; }
    engine::Runtime& runtime() { return *runtime_; }
    /// Writes the current picture; false when it cannot.
    bool savePNG(const std::string& path);
    /// The visible texts and the last log lines, for failure reports.
    std::string report(std::size_t logLines = 20) const;

private:
    Options options_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Probe probe_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace hosts
