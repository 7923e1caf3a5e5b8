#pragma once
// The host as a desktop machine answers it: a network is present, the application and device
// information are this machine's, the language is simplified Chinese, and the busy indicator
// and quitting are left to the window.

#include <string>

#include "app/native/HostBridge.h"

namespace hosts {

class MachineHost : public app::HostBridge {
public:
    /// The application version the machine reports ("appversion").
    static constexpr const char* kAppVersion = "1.0.0";

    void setSateWating(int) override {}
    void getApplicationInfo() override;
    void upApplaction(int, const std::string&, const std::string&) override {}
    void getNetworkState() override;
    void closeApp() override {}
    int getLanguage() override { return 0; }
    void nativeCrashed(const char*) noexcept override {}

    /// What the next network report says: 0 no network, anything else a network.
    void setNetworkType(int type) { networkType_ = type; }

private:
    int networkType_ = 1;
};

/// The machine host the desktop and headless hosts install.
MachineHost& machineHost();

}  // namespace hosts
