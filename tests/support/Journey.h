#pragma once
// The harness every journey test stands on. A test gets a fresh companion (headless, on a
// fixed clock that only its frames move), the sandbox servers on free loopback ports, a
// fresh data folder, and:
//
//   player.tap("背包");                       a real touch on the first match in touch order
//   player.tapInRow("灵符(3)", "出售");        a button in the same row as a text
//   player.type("账号", "lingxiao@yunximen.cn"); into a field by its placeholder or its label
//   player.swipe(Swipe::Left);  player.back();
//   player.expectText("背包1/20");             waits up to 10 s of the app's clock
//   EXPECT_THAT(server.last("player_sell_item"), HasField("grid_id", 7));
//   EXPECT_THAT(account.last("/api/login"), HasField("username", "lingxiao@yunximen.cn"));
//
//   setPlayer({.level = 60, .vip = 5, .ingots = 300, .functions = {{12, hosts::kFunctionOpen}}});
//   reachHub();                                 from a fresh install to the home hub
//   reachCrossServer();                         the same, logged in on the cross-server link too
//
// A step whose text is still to come waits for it as `expectText` does. Every failed step reports the visible texts, the last log lines and a picture of the screen
// (build/default/test-shots/SUITE.TEST-N.png).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <source_location>
#include <string>
#include <variant>

#include "bridge/HostBridge.h"
#include "engine/core/Value.h"
#include "hosts/headless/HeadlessApp.h"
#include "hosts/headless/Sandbox.h"

namespace journey {

enum class Swipe { Left, Right, Up, Down };

class Player {
public:
    explicit Player(hosts::HeadlessApp& app) : app_(app) {}

    void tap(const std::string& text, std::source_location at = std::source_location::current());
    void tapInRow(const std::string& row, const std::string& button,
                  std::source_location at = std::source_location::current());
    void type(const std::string& field, const std::string& text,
              std::source_location at = std::source_location::current());
    void swipe(Swipe direction);
    void back();
    /// Waits for `text` to be visible (part of a label or a field is enough).
    void expectText(const std::string& text, double seconds = 10,
                    std::source_location at = std::source_location::current());
    /// Lets time pass on the app's clock.
    void wait(double seconds);
    /// True when `text` is visible now.
    bool sees(const std::string& text) const;

    /// Reports a failed step: `why`, the visible texts, the last log lines and a picture.
    void fail(const std::string& why, std::source_location at);

private:
    hosts::HeadlessApp& app_;
};

/// The phone around the companion: a network (wifi), an application of a known version
/// (1.4.0), and the busy indicator it was last told to show. Journeys that need the host's
/// answers derive from `PhoneJourney`.
class Phone : public app::HostBridge {
public:
    int busy = 2;
    void getApplicationInfo() override;
    void getNetworkState() override;
    void setSateWating(int state) override { busy = state; }
};
Phone& phone();

/// What a sandbox game host (the game server or the cross-server host) received.
class Server {
public:
    explicit Server(sandbox::GameHost& host) : host_(host) {}
    /// The fields of the last request of this name, decoded by its template; null if none came.
    engine::Dictionary* last(const std::string& name) const { return host_.last(name); }
    std::size_t count(const std::string& name) const { return host_.count(name); }
    sandbox::GameHost& host() { return host_; }

private:
    sandbox::GameHost& host_;
};

/// The account service: what it received, and a way to script its next answer.
class Account {
public:
    explicit Account(sandbox::AccountSandbox& service) : service_(service) {}
    std::optional<sandbox::ReceivedRequest> last(const std::string& path) const { return service_.last(path); }
    sandbox::AccountSandbox& service() { return service_; }

private:
    sandbox::AccountSandbox& service_;
};

/// The fixture: derive a suite from it (`class Bag : public journey::Journey {};`).
class Journey : public ::testing::Test {
protected:
    Journey();
    /// The same, with `prepare` run on the fresh data folder before the companion starts (the
    /// files a previous run would have left there).
    explicit Journey(const std::function<void(const std::filesystem::path& dataFolder)>& prepare);
    ~Journey() override;

    /// Lets the start-up run until it is quiet (no request in flight, no slide).
    void settle();
    /// Shows a registered screen on its own, instead of reaching it by taps (after `settle`,
    /// so that the start-up's own pages do not cover it).
    void show(const std::string& screen, std::source_location at = std::source_location::current());
    /// The sandbox game server's player from now on: level, VIP, coins, ingots, the function
    /// lock and the function list's states (fields left empty keep the data files' values).
    /// Set it before `reachHub`: the companion reads it at login.
    void setPlayer(const hosts::PlayerState& state);
    /// From a fresh install to the home hub, as a player gets there: past the first-run guide,
    /// the sandbox's player logs in and chooses 三区 紫霞洞 (the server whose version the sandbox
    /// game host speaks), then waits for the player's name on the hub. The same road as a
    /// script's `reach hub` (`hosts::kRoadToTheAccountPage`, `kRoadFromTheAccountPage`).
    void reachHub(std::source_location at = std::source_location::current());
    /// The second half of `reachHub`: from the account page to the hub.
    void chooseServer(std::source_location at = std::source_location::current());
    /// `reachHub`, then the cross-server link opens as the hub's cross-server entries open it
    /// (the game server's "get_st_login_info") and the player is logged in on it ("st_login"
    /// answered): requests of the cross-server module reach `cross` from here.
    void reachCrossServer(std::source_location at = std::source_location::current());
    /// Taps an icon of the function hall by its picture, scrolling the hall up until it shows.
    void openHallIcon(const std::string& picture, std::source_location at = std::source_location::current());
    /// Plays steps of the driver's language (`tap`, `expect`, `reach hub`, ...; see the README);
    /// stops at the first that does not hold and reports it.
    bool play(const std::string& steps, std::source_location at = std::source_location::current());

    // In this order: the data folder and servers first, then the companion that uses them.
    std::unique_ptr<hosts::Sandbox> sandbox_;
    std::unique_ptr<hosts::HeadlessApp> app_;

public:
    hosts::HeadlessApp& app;
    Player player;
    Server server;
    Server cross;
    Account account;
};

/// A journey on `Phone`: the host reports its application and its network.
class PhoneJourney : public Journey {
protected:
    using Journey::Journey;
    static void SetUpTestSuite() { app::installHost(&phone()); }
    static void TearDownTestSuite() { app::installHost(nullptr); }
};

/// Matches a request whose field `name` holds `value` (an integer or a text).
class HasFieldMatcher {
public:
    using is_gtest_matcher = void;
    using Value = std::variant<long long, std::string>;
    HasFieldMatcher(std::string name, Value value) : name_(std::move(name)), value_(std::move(value)) {}

    bool MatchAndExplain(engine::Dictionary* fields, testing::MatchResultListener* why) const;
    bool MatchAndExplain(const std::optional<sandbox::ReceivedRequest>& request,
                         testing::MatchResultListener* why) const;
    void DescribeTo(std::ostream* os) const;
    void DescribeNegationTo(std::ostream* os) const;

private:
    std::string shown() const;
    std::string name_;
    Value value_;
};

inline HasFieldMatcher HasField(std::string name, long long value) { return {std::move(name), value}; }
inline HasFieldMatcher HasField(std::string name, int value) {
    return {std::move(name), static_cast<long long>(value)};
}
inline HasFieldMatcher HasField(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
inline HasFieldMatcher HasField(std::string name, const char* value) { return {std::move(name), std::string(value)}; }

}  // namespace journey
