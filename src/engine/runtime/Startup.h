#pragma once
// What every host does before the application starts: read the settings, settle the
// writable folder, open the log file and keep the last log lines for failure reports.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct StartupResult {
    /// The arguments that are not settings, in order.
    std::vector<std::string> rest;
    /// Problems with the settings; the host reports them and ends.
    std::vector<std::string> errors;
};

/// `freshDataFolder`: without `data.dir`, use a new empty folder under the temp directory
/// (the driver and the screens tool start clean every run), removed when the process ends;
/// when none can be made, `errors` says so and nothing else is prepared.
StartupResult prepareProcess(int argc, char** argv, bool freshDataFolder);
/// The fresh data folder stays after the process ends (it holds pictures to look at).
void keepDataFolder();

/// The log's last lines, and the log file in the writable folder ("logs/companion.log").
class LogTail {
public:
    static LogTail& shared();
    /// Sends log lines to `file` (appending) and keeps the last ones in memory.
    void install(const std::string& file);
    std::vector<std::string> last(std::size_t n) const;
    void clear();

private:
    void add(std::string line);
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    std::string file_;
};

}  // namespace engine
