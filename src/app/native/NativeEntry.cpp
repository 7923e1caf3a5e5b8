/*
 * Sets up crash dumps for the directory the host names and, after a crash, passes the host the
 * bare file name of the dump.
 */
#include "app/native/NativeEntry.h"

#include <memory>

#include "app/native/CrashHandler.h"
#include "app/native/HostBridge.h"
#include "engine/core/Log.h"

namespace app {
namespace {

std::string& storedPath() {
    static std::string path;
    return path;
}

// The one process-wide handler; never replaced, never destroyed.
std::unique_ptr<ExceptionHandler>& handler() {
    static auto* h = new std::unique_ptr<ExceptionHandler>();
    return *h;
}

}  // namespace

const std::string& logfilePath() { return storedPath(); }

std::string dumpDirectoryFor(const std::string& directory) {
    if (!directory.empty() && (directory.back() == '/' || directory.back() == '\\'))
        return directory.substr(0, directory.size() - 1);
    return directory;
}

void initNative(const std::string& directory) {
    storedPath() = directory;
    // A second call still changes the stored path, but dumps keep going to the first directory.
    if (handler()) return;
    const std::string dumps = dumpDirectoryFor(directory);
    handler() = std::make_unique<ExceptionHandler>(DumpDescriptor(dumps), nullptr, crashHandlerDumpCallback,
                                                   nullptr, true, -1);
    engine::logf("crash dumps go to %s", dumps.c_str());
}

const char* dumpFileName(const char* path) {
    // The result points into path, so nothing is allocated during a crash: "/data/a/12.dmp" gives
    // "12.dmp", and a path without a separator gives "crash.dmp".
    const char* name = nullptr;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name ? name : "crash.dmp";
}

bool crashHandlerDumpCallback(const char* dumpPath, void*, bool succeeded) {
    host().nativeCrashed(dumpFileName(dumpPath));
    return succeeded;
}

}  // namespace app
