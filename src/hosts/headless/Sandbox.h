#pragma once
// The stand-in servers on free loopback ports: the account service and the game and
// cross-server hosts, answering from the data files every feature keeps under tools/sandbox/,
// and recording what they received. `use()` points the companion's settings at them.

#include <memory>
#include <string>

#include "AccountSandbox.h"
#include "GameHost.h"

namespace hosts {

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Starts all three; false (with `error()`) when one cannot listen or read its data.
    bool start();
    const std::string& error() const { return error_; }
    /// Sets account.url and signing.key for the companion in this process.
    void use() const;

    sandbox::AccountSandbox& account() { return *account_; }
    sandbox::GameHost& game() { return *game_; }
    sandbox::GameHost& cross() { return *cross_; }
    /// The signing key both sides use; a fresh random one for every sandbox.
    const std::string& signingKey() const { return signingKey_; }

private:
    std::string signingKey_;
    std::unique_ptr<sandbox::GameHost> game_, cross_;
    std::unique_ptr<sandbox::AccountSandbox> account_;
    std::string error_;
};

/// 32 random lowercase hexadecimal digits followed by "&", the shape of a signing key.
std::string randomSigningKey();

}  // namespace hosts
