/*
 * Remembers the crash-dump directory a host gives and installs one process-wide crash handler for
 * it. After a fatal signal the handler's callback cuts the file name out of the dump's path and
 * hands it to the current host bridge. The stored path and the handler are changed without a lock,
 * so calls to `initNative` must not overlap.
 */
#include "bridge/NativeEntry.h"

#include <memory>

#include "bridge/CrashHandler.h"
#include "bridge/HostBridge.h"
#include "engine/core/Log.h"

namespace app {

namespace {

std::string& storedPath() {
    static std::string path;
    return path;
}

// The one process-wide handler; never replaced, never destroyed.
std::unique_ptr<crash::ExceptionHandler>& handler() {
    static auto* h = new std::unique_ptr<crash::ExceptionHandler>();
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
    // An earlier call with an empty directory leaves this null, so a later one can still install.
    if (handler()) return;
    if (directory.empty()) {
        // Without a directory the dumps would land in the file system's root.
        engine::logLine("no directory given for crash dumps: the crash handler waits for one");
        return;
    }
    const std::string dumps = dumpDirectoryFor(directory);
    handler() = std::make_unique<crash::ExceptionHandler>(crash::DumpDescriptor(dumps), nullptr,
                                                          crashHandlerDumpCallback, nullptr, true, -1);
    engine::logf("crash dumps go to %s", dumps.c_str());
}

const char* dumpFileName(const char* path) {
    const char* name = nullptr;
    // The last separator wins: "/d/a.dmp" gives "a.dmp".
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name ? name : "crash.dmp";
}

// Runs after the signal, so it passes a pointer into `dumpPath` and builds no string. The host is
// told even when `succeeded` is false.
bool crashHandlerDumpCallback(const char* dumpPath, void*, bool succeeded) {
    host().nativeCrashed(dumpFileName(dumpPath));
    return succeeded;
}

}  // namespace app
