/*
 * Formats text and hands each line to standard error and an optional sink, with one mutex guarding
 * both settings and the output.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;  // the HTTP worker and the crash path may log too
std::function<void(std::string_view)> g_sink;
bool g_stderr = true;
}  // namespace

void setLogSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void setLogToStderr(bool on) {
    std::lock_guard lock(g_mutex);
    g_stderr = on;
}

void logLine(std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    // The sink runs with the mutex held, so it must not log or change these settings itself.
    if (g_sink) g_sink(line);
}

void logf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measuring uses up the copy; args stays fresh for the second pass.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    logLine(text);
}

}  // namespace engine
