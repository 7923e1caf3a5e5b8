#pragma once
// The headless host's two jobs.

#include <string>
#include <vector>

namespace hosts {

/// The settings arguments the process was given (data.dir aside), for the processes that
/// reach journey screens from a fresh install.
void setPassedSettings(std::vector<std::string> settings);
/// Renders every registered screen into OUT/NAME.png and writes OUT/index.html.
int runScreens(const std::vector<std::string>& args);
/// Runs a scripted journey; 0 when every line held.
int runDrive(const std::vector<std::string>& args);

}  // namespace hosts
