/*
 * Turns the command line into settings, settles the writable folder, then starts the log inside
 * it; LogTail writes each line to the file and keeps the latest in memory. The folder has to be
 * settled first, since the log path is built from it.
 */
#include "engine/runtime/Startup.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserDefaults.h"

namespace engine {

namespace {
// The fresh data folders this process made, removed when it ends unless one is kept.
std::vector<std::unique_ptr<ScratchFolder>>& freshFolders() {
    // Destroyed at normal process exit, and the folders with it.
    static std::vector<std::unique_ptr<ScratchFolder>> folders;
    return folders;
}
}  // namespace

void keepDataFolder() {
    for (auto& folder : freshFolders()) folder->keep();
}

StartupResult prepareProcess(int argc, char** argv, bool freshDataFolder) {
    StartupResult r;
    // Skips the program name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    auto& settings = Settings::shared();
    r.rest = settings.parseArguments(args, &r.errors);
    auto& files = FileUtils::shared();
    if (!settings.get("data.dir").empty()) files.setWritablePath(settings.get("data.dir"));
    else if (freshDataFolder) {
        // Without a fresh folder the run would write into the player's own data: stop.
        auto folder = std::make_unique<ScratchFolder>("companion");
        if (folder->path().empty()) {
            r.errors.push_back(folder->error());
            return r;
        }
        // Stored as a setting too, so later readers of data.dir get the same folder.
        settings.set("data.dir", folder->path().string());
        files.setWritablePath(folder->path().string());
        freshFolders().push_back(std::move(folder));
    }
    UserDefaults::shared().reload();
    std::string logs = files.writablePath() + "/logs";
    FileUtils::makeDirectories(logs);
    LogTail::shared().install(logs + "/companion.log");
    Director::shared().setFrameInterval(settings.real("frame.interval", 1.0 / 60));
    return r;
}

LogTail& LogTail::shared() {
    static LogTail t;
    return t;
}

void LogTail::install(const std::string& file) {
    {
        std::lock_guard lock(mutex_);
        file_ = file;
    }
    // Set after the lock is released, because add locks the same mutex and a thread cannot lock it
    // twice.
    setLogSink([this](std::string_view line) { add(std::string(line)); });
}

void LogTail::add(std::string line) {
    std::lock_guard lock(mutex_);
    if (!file_.empty()) {
        // Opened and closed for each line, so earlier lines are already handed to the system if
        // the process dies.
        std::ofstream out(file_, std::ios::app);
        out << line << '\n';
    }
    lines_.push_back(std::move(line));
    while (lines_.size() > 400) lines_.pop_front();
}

std::vector<std::string> LogTail::last(std::size_t n) const {
    std::lock_guard lock(mutex_);
    // With 400 lines held, n = 50 starts at 350; a larger n than there are lines returns them all.
    std::size_t from = lines_.size() > n ? lines_.size() - n : 0;
    return {lines_.begin() + static_cast<long>(from), lines_.end()};
}

// Empties the memory only; the log file keeps its lines.
void LogTail::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
