#pragma once
// The stand-in servers on free loopback ports: the account service and the game and
// cross-server hosts, answering from the data files every feature keeps under tools/sandbox/,
// and recording what they received. `use()` points the companion's settings at them.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "AccountSandbox.h"
#include "GameHost.h"

namespace hosts {

/// What the sandbox game server says of its player when the companion logs in. A value left
/// empty keeps the data files' own.
struct PlayerState {
    std::optional<int> level = {};  // get_player_info "level"
    std::optional<int> vip = {};  // get_player_info "vip_level"
    std::optional<long long> coins = {};  // get_player_info "coins"
    std::optional<int> ingots = {};  // get_player_info "ingot" and get_player_ingot "cur_ingot"
    std::optional<int> functionLock = {};  // get_player_info "player_function_lock": the functions
        // whose template lock is below it are usable
    std::map<int, int> functions = {};  // get_game_function_list: function id -> "function_status"
        // (201 open, anything else closed); other ids stay
    std::optional<int> championship = {};  // the cross-server host's get_st_super_sport_status
        // "st_super_sport_status" (23: the championship bets)
};

/// The function status of an open function in `PlayerState::functions`.
inline constexpr int kFunctionOpen = 201;
inline constexpr int kFunctionClosed = 0;

/// Reads "level=60 vip=5 coins=1000 ingots=300 lock=200 function.12=open function.9=closed
/// championship=23"
/// (any of them, in any order; a function takes open, closed or a status number); none with
/// `error` set when a word is not one of these.
std::optional<PlayerState> parsePlayerState(const std::string& text, std::string* error);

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
    /// Makes the game server's player this one from now on (the companion hears of it at its
    /// next login).
    void setPlayer(const PlayerState& player);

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
