#pragma once
// The account journeys on the shared harness: a few steps of their own on top of it (the
// account service's requests by path, a restart with a prepared store, the scene on screen).

#include <optional>
#include <string>

#include "engine/graphics/Director.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserDefaults.h"
#include "hosts/common/MachineHost.h"
#include "model/UserinfoModel.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"
#include "support/Journey.h"

namespace journey {

class AccountJourney : public Journey {
protected:
    void SetUp() override {
        // The harness's own start ends on the login screen before the road's start begins.
        settleOnTheLoginScreen();
        // Every road starts on a companion that has shown its guide already, unless a test
        // says otherwise.
        engine::UserDefaults::shared().setString("versions", hosts::MachineHost::kAppVersion);
        startCompanion();
        settleOnTheLoginScreen();
    }
    /// Until a start without a remembered account is over: nothing of it is still on its way.
    void settleOnTheLoginScreen() {
        app.waitUntil([this] { return app.probe().isVisible("记住密码") && sandbox().last("/v1/device/register"); },
                      10);
    }
    void TearDown() override { hosts::machineHost().setNetworkType(-1); }

    /// A fresh start of the companion on the same store and settings.
    void startCompanion() {
        sandbox().clearReceived();
        ASSERT_TRUE(app.restart()) << app.error();
    }

    sandbox::AccountSandbox& sandbox() { return account.service(); }
    engine::Probe& probe() { return app.probe(); }
    void frames(int n) { app.frames(n); }
    void wait(double seconds) { app.advance(seconds); }
    bool sees(const std::string& text, double seconds = 10) {
        return app.waitUntil([&] { return app.probe().isVisible(text); }, seconds);
    }
    void expectText(const std::string& text, double seconds = 10) { player.expectText(text, seconds); }
    void tap(const std::string& text) { player.tap(text); }
    void type(const std::string& field, const std::string& text) { player.type(field, text); }

    /// Waits for the account service to have received a request to `path`.
    std::optional<sandbox::ReceivedRequest> received(const std::string& path, double seconds = 5) {
        app.waitUntil([&] { return sandbox().last(path).has_value(); }, seconds);
        return sandbox().last(path);
    }
    std::size_t count(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : sandbox().received()) n += r.path == path;
        return n;
    }
};

}  // namespace journey
