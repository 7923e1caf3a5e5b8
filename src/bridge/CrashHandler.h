#pragma once
// The in-process crash handler: on a fatal signal it writes a minidump of the dying process
// into the directory it was installed for, then reports the dump's path.
//
// The dump holds the header, the system information, the exception with the crashing thread's
// registers, the thread list (every thread with its stack: the crashing one with all its
// registers, the others with the stack and instruction pointers the kernel shows while they
// wait) and the module list read from the process's memory map, in the standard minidump layout. Everything that runs after the
// signal uses only async-signal-safe calls and memory set aside when the handler was installed.

#include <string>

namespace crash {

/// Where dumps go.
class DumpDescriptor {
public:
    explicit DumpDescriptor(std::string directory) : directory_(std::move(directory)) {}
    const std::string& directory() const { return directory_; }

private:
    std::string directory_;
};

/// Asked before a dump is written; false skips the dump. May be null.
using DumpFilter = bool (*)(void* context);
/// Called after writing, with the dump's full path and whether it was written; its result says
/// whether the crash counts as handled. Runs in the dying process: async-signal-safe code only.
using DumpCallback = bool (*)(const char* dumpPath, void* context, bool succeeded);

/// One process-wide handler. Creating a second while one is installed installs nothing.
class ExceptionHandler {
public:
    /// `installHandlers` false keeps the signal handlers out (the dump is then never written);
    /// `serverFd` must be -1: dumps are always written in-process.
    ExceptionHandler(const DumpDescriptor& descriptor, DumpFilter filter, DumpCallback callback, void* context,
                     bool installHandlers, int serverFd);
    ~ExceptionHandler();
    ExceptionHandler(const ExceptionHandler&) = delete;
    ExceptionHandler& operator=(const ExceptionHandler&) = delete;

    /// Whether this handler is the one that catches the process's fatal signals.
    bool installed() const { return installed_; }

private:
    bool installed_ = false;
};

}  // namespace crash
