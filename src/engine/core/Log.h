#pragma once
// The platform log: free-form lines. Outside text only ever goes in as a "%s" argument; the
// format attribute lets the compiler refuse anything else.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void logLine(std::string_view line);
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Where lines go besides standard error (a file in the data folder, a test's capture).
void setLogSink(std::function<void(std::string_view)> sink);
/// Whether lines also go to standard error (on by default).
void setLogToStderr(bool on);

}  // namespace engine
