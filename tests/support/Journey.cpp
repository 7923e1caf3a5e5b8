/*
 * Turns test steps into actions on a headless companion and turns failed steps into test failures
 * that name the caller's line. Building a `Journey` starts the sandbox, then the app that runs
 * against it, and waits for the first page. From there steps go either through `play`, which runs
 * the driver's script language, or through `Player`, which waits on the app's clock and then acts
 * through the probe. Both report through `Player::fail`, which adds the picture and the app's
 * report. The matcher at the end compares what the sandbox servers received with an expected
 * field.
 */
#include "support/Journey.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Startup.h"
#include "hosts/headless/Script.h"
#include "link/PINetwork.h"
#include "protocol/Module_St_mobile.h"
#include "scene/stack/SceneControl.h"

namespace journey {

namespace {

// A fresh data folder and the log kept for reports, as the driver starts.
std::unique_ptr<hosts::Sandbox> startSandbox() {
    // `argv` takes writable `char*`, which a string literal does not convert to, hence the array.
    // The closing null follows the convention of `main`.
    static char name[] = "journey";
    char* argv[] = {name, nullptr};
    // The settings are one shared object, so values from an earlier test in the same process would
    // otherwise carry over. Clearing comes before `prepareProcess`, so whatever that call sets is
    // kept.
    engine::Settings::shared().clear();
    const auto start = engine::prepareProcess(1, argv, true);
    for (const auto& e : start.errors) std::fprintf(stderr, "journey: %s\n", e.c_str());
    if (!start.errors.empty()) std::abort();
    auto sandbox = std::make_unique<hosts::Sandbox>();
    if (!sandbox->start()) {
        std::fprintf(stderr, "journey: %s\n", sandbox->error().c_str());
        std::abort();
    }
    sandbox->use();
    return sandbox;
}

std::unique_ptr<hosts::HeadlessApp> startApp() {
    auto app = std::make_unique<hosts::HeadlessApp>();
    if (!app->ok()) {
        std::fprintf(stderr, "journey: %s\n", app->error().c_str());
        std::abort();
    }
    // The start screen works through its checks and hands over to the first page (the login
    // screen); every journey begins there, as a player does.
    app->waitUntil(
        [] {
            // A current scene alone is not enough: during a slide the pages are still moving, so
            // the transition must be over as well.
            return SceneControl::getInstance()->getCurrentScene() != nullptr &&
                   !engine::Director::shared().isInTransition();
        },
        10);
    app->probe().settle();
    return app;
}

// The counter runs for the whole process and does not restart with each test. The second picture
// of a run ends in `-2.png` even if it is the first of its test.
std::string pictureName() {
    static int count = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string base = info ? std::string(info->test_suite_name()) + "." + info->name() : "journey";
    // Parameterised tests carry slashes in their names, which would be read as folders:
    // `Inst/Bag.Sells/0` becomes `Inst_Bag.Sells_0`.
    for (char& c : base)
        if (c == '/') c = '_';
    std::filesystem::create_directories(COMPANION_TEST_SHOTS);
    return std::string(COMPANION_TEST_SHOTS) + "/" + base + "-" + std::to_string(++count) + ".png";
}

}  // namespace

Journey::Journey() : Journey(nullptr) {}

// Members are initialised in the order the class declares them, so the sandbox is in use before
// `writablePath` is asked for. The comma expression then runs `prepare` before `startApp`;
// `void()` gives the empty case the same type. The references below bind to objects that already
// exist.
Journey::Journey(const std::function<void(const std::filesystem::path&)>& prepare)
    : sandbox_(startSandbox()),
      app_((prepare ? prepare(engine::FileUtils::shared().writablePath()) : void(), startApp())),
      app(*app_),
      player(*app_),
      server(sandbox_->game()),
      cross(sandbox_->cross()),
      account(sandbox_->account()) {}

// The reverse of the start: the app goes first, while the sandbox it works with still stands.
Journey::~Journey() {
    app_.reset();
    sandbox_.reset();
}

void Journey::settle() { app.settle(); }

void Journey::setPlayer(const hosts::PlayerState& state) { sandbox_->setPlayer(state); }

bool Journey::play(const std::string& steps, std::source_location at) {
    std::string error;
    // The whole script is parsed before its first step runs, so a mistake in the last line leaves
    // the app untouched.
    auto parsed = hosts::parseScript(steps, &error);
    if (!error.empty()) {
        ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "steps: " << error;
        return false;
    }
    const std::string shots = std::string(COMPANION_TEST_SHOTS) + "/steps";
    for (const auto& step : parsed) {
        auto outcome = hosts::runStep(app, step, shots, sandbox_.get());
        if (!outcome.ok) {
            player.fail(step.source + ": " + outcome.why, at);
            return false;
        }
    }
    return true;
}

// The result of `play` is dropped because it has already recorded the failure. That failure is not
// fatal, so the test body goes on after it.
void Journey::reachHub(std::source_location at) { play("reach hub", at); }

void Journey::chooseServer(std::source_location at) { play(hosts::kRoadFromTheAccountPage, at); }

void Journey::openHallIcon(const std::string& picture, std::source_location at) {
    // At most four swipes, each given half a second to scroll. If the picture still does not show,
    // `tap` waits for it once more and reports the failure.
    for (int i = 0; i < 4 && !player.sees(picture); ++i) {
        player.swipe(Swipe::Up);
        player.wait(0.5);
    }
    player.tap(picture, at);
}

void Journey::reachCrossServer(std::source_location at) {
    if (!play("reach hub", at)) return;
    // The login's success is posted once its reply has been processed.
    bool loggedIn = false;
    engine::Ref<engine::Dictionary> listener(engine::Dictionary::create());
    // Observing starts before the request is sent, so an early answer is not missed. The callback
    // holds a reference to the local `loggedIn`.
    engine::NotificationCenter::shared().observe(listener, "st_login", [&](engine::Object*) { loggedIn = true; });
    Module_St_mobile::getInstance()->sendGet_st_login_info();
    const bool in = app.waitUntil(
        [&] {
            CCSocket* link = PINetwork::getInstance()->getXianjieSocket();
            // Both are required: the login has been announced and the link is connected. The link
            // may still be null while it is being opened.
            return loggedIn && link && link->getIsConnect();
        },
        10);
    // Removed after success and timeout alike, since the callback must not outlive `loggedIn`.
    engine::NotificationCenter::shared().removeAll(listener);
    if (!in) player.fail("reachCrossServer: no login on the cross-server link within 10 s", at);
}

void Phone::getApplicationInfo() {
    app::reportApplicationInfo(R"({"appversion":"1.4.0","appname":"云溪门助手","deviceuid":"dev-0042",)"
                               R"("devicemodel":"Pixel 7","deviceversion":"14"})");
}

void Phone::getNetworkState() { app::reportNetworkState(1, "wifi"); }

Phone& phone() {
    // One phone serves the whole process, so `busy` keeps its last value from one test to the
    // next.
    static Phone p;
    return p;
}

void Journey::show(const std::string& screen, std::source_location at) {
    settle();
    if (!app.showScreen(screen))
        ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "no registered screen \"" << screen << "\"";
}

void Player::fail(const std::string& why, std::source_location at) {
    std::string picture = pictureName();
    bool saved = app_.savePNG(picture);
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
        << why << "\n"
        << app_.report() << "picture: " << (saved ? picture : "(could not be written)");
}

void Player::tap(const std::string& text, std::source_location at) {
    // The result of the wait is not needed: after a timeout the tap itself fails and says why.
    // `tapInRow` and `type` work the same way.
    app_.waitUntil([&] { return app_.probe().findTarget(text).has_value(); }, 10);
    std::string why;
    if (!app_.probe().tap(text, &why)) fail("tap: " + why, at);
}

void Player::tapInRow(const std::string& row, const std::string& button, std::source_location at) {
    app_.waitUntil([&] { return app_.probe().findInRow(row, button).has_value(); }, 10);
    std::string why;
    if (!app_.probe().tapInRow(row, button, &why)) fail("tapInRow: " + why, at);
}

void Player::type(const std::string& field, const std::string& text, std::source_location at) {
    app_.waitUntil([&] { return app_.probe().findField(field) != nullptr; }, 10);
    std::string why;
    if (!app_.probe().type(field, text, &why)) fail("type: " + why, at);
}

void Player::swipe(Swipe direction) {
    using D = engine::Probe::Direction;
    // Indexed by the value of `Swipe`, so the order must follow that enum: `Up` is 2 and picks the
    // third entry. A new direction needs its entry here.
    static constexpr D map[] = {D::Left, D::Right, D::Up, D::Down};
    app_.probe().swipe(map[static_cast<int>(direction)]);
}

void Player::back() { app_.probe().back(); }

void Player::expectText(const std::string& text, double seconds, std::source_location at) {
    if (!app_.waitUntil([&] { return app_.probe().isVisible(text); }, seconds)) {
        std::ostringstream why;
        why << "expectText: \"" << text << "\" did not appear within " << seconds << " s";
        fail(why.str(), at);
    }
}

void Player::wait(double seconds) { app_.advance(seconds); }

bool Player::sees(const std::string& text) const { return app_.probe().isVisible(text); }

// Numbers are shown bare and texts in quotes, so 7 and "7" can be told apart in a failure message.
std::string HasFieldMatcher::shown() const {
    if (auto* n = std::get_if<long long>(&value_)) return std::to_string(*n);
    return "\"" + std::get<std::string>(value_) + "\"";
}

void HasFieldMatcher::DescribeTo(std::ostream* os) const { *os << "has field " << name_ << " = " << shown(); }

void HasFieldMatcher::DescribeNegationTo(std::ostream* os) const {
    *os << "has no field " << name_ << " = " << shown();
}

bool HasFieldMatcher::MatchAndExplain(engine::Dictionary* fields, testing::MatchResultListener* why) const {
    // A missing request counts as no match, so a negated `HasField` holds when nothing came.
    if (!fields) {
        *why << "no such request was received";
        return false;
    }
    if (!fields->has(name_)) {
        *why << "the request has no field " << name_;
        return false;
    }
    // The type of the expected value decides how the field is read, as a number or as a text.
    if (auto* n = std::get_if<long long>(&value_)) {
        auto got = fields->number(name_);
        *why << name_ << " is " << got;
        return got == *n;
    }
    auto got = fields->text(name_);
    *why << name_ << " is \"" << got << "\"";
    return got == std::get<std::string>(value_);
}

bool HasFieldMatcher::MatchAndExplain(const std::optional<sandbox::ReceivedRequest>& request,
                                      testing::MatchResultListener* why) const {
    if (!request) {
        *why << "no such request was received";
        return false;
    }
    auto it = request->fields.find(name_);
    if (it == request->fields.end()) {
        *why << "the request has no field " << name_;
        return false;
    }
    *why << name_ << " is \"" << it->second << "\"";
    // The fields are texts here, so a number is compared by its decimal form: 7 matches "7" but
    // not "07".
    if (auto* n = std::get_if<long long>(&value_)) return it->second == std::to_string(*n);
    return it->second == std::get<std::string>(value_);
}

}  // namespace journey
