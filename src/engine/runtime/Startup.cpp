#include "engine/runtime/Startup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserDefaults.h"

namespace engine {

namespace {
std::string freshFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/companion-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) return "";
    return buf.data();
}
}  // namespace

StartupResult prepareProcess(int argc, char** argv, bool freshDataFolder) {
    StartupResult r;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto& settings = Settings::shared();
    r.rest = settings.parseArguments(args, &r.errors);
    auto& files = FileUtils::shared();
    if (!settings.get("data.dir").empty()) files.setWritablePath(settings.get("data.dir"));
    else if (freshDataFolder) {
        std::string dir = freshFolder();
        if (!dir.empty()) {
            settings.set("data.dir", dir);
            files.setWritablePath(dir);
        }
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
    setLogSink([this](std::string_view line) { add(std::string(line)); });
}

void LogTail::add(std::string line) {
    std::lock_guard lock(mutex_);
    if (!file_.empty()) {
        std::ofstream out(file_, std::ios::app);
        out << line << '\n';
    }
    lines_.push_back(std::move(line));
    while (lines_.size() > 400) lines_.pop_front();
}

std::vector<std::string> LogTail::last(std::size_t n) const {
    std::lock_guard lock(mutex_);
    std::size_t from = lines_.size() > n ? lines_.size() - n : 0;
    return {lines_.begin() + static_cast<long>(from), lines_.end()};
}

void LogTail::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
