#pragma once
// The host bridge on a desktop machine (the window and the headless host): quitting ends the
// frame loop, the language is the `edition` setting, the reports are the machine's own.

#include "app/native/HostBridge.h"

namespace hosts {

class MachineHost final : public app::HostBridge {
public:
    void setSateWating(int state) override;
    void getApplicationInfo() override;
    void upApplaction(int n, const std::string& a, const std::string& b) override;
    void getNetworkState() override;
    void closeApp() override;
    int getLanguage() override;
    void nativeCrashed(const char* fileName) noexcept override;

    /// The busy indicator's state as last asked (1 shown, 2 hidden, 0 never asked).
    int busyState() const { return busy_; }

private:
    int busy_ = 0;
};

}  // namespace hosts
