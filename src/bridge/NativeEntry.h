#pragma once
// What the host's start-up entries do on the companion's side: the crash-dump directory and the
// crash handler installed for it, and the report of each dump back to the host.

#include <string>

namespace app {

/// The directory the host last gave for crash dumps, as given.
const std::string& logfilePath();

/// Stores `directory` and, on the first call only, installs the crash handler for it (without
/// one trailing '/' or '\'). Later calls change the stored directory only: dumps stay where the
/// first call put them. An empty directory installs nothing.
void initNative(const std::string& directory);

/// `directory` without its last character when that is a '/' or '\'.
std::string dumpDirectoryFor(const std::string& directory);

/// The dump's file name as the host is told it: the part after the last '/' or '\', or
/// "crash.dmp" when the path holds no separator. Points into `path`; allocates nothing.
const char* dumpFileName(const char* path);

/// The crash handler's callback: tells the host the dump's file name; returns `succeeded`.
bool crashHandlerDumpCallback(const char* dumpPath, void* context, bool succeeded);

}  // namespace app
