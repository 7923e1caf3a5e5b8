#pragma once
// The host bridge on a desktop machine (the window and the headless host): quitting ends the
// frame loop, the language is the `edition` setting, the reports are the machine's own.

#include <string>

#include "bridge/HostBridge.h"

namespace hosts {

class MachineHost final : public app::HostBridge {
public:
    /// The application version the machine reports ("appversion").
    static constexpr const char* kAppVersion = "1.0.0";

    void setSateWating(int state) override;
    void getApplicationInfo() override;
    void upApplaction(int n, const std::string& a, const std::string& b) override;
    void getNetworkState() override;
    void closeApp() override;
    int getLanguage() override;
    void nativeCrashed(const char* fileName) noexcept override;

    /// The busy indicator's state as last asked (1 shown, 2 hidden, 0 never asked).
    int busyState() const { return busy_; }
    /// What the next network reports say: 0 no network, anything else a network; a negative
    /// value (the default) asks the machine's interfaces.
    void setNetworkType(int type) { networkType_ = type; }

private:
    int busy_ = 0;
    int networkType_ = -1;
};

/// The machine host the desktop and headless hosts install.
MachineHost& machineHost();

}  // namespace hosts
