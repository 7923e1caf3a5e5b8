#include "hosts/headless/Script.h"

#include <cstdlib>
#include <sstream>

#include "activity/ActivityScenes.h"
#include "engine/core/Log.h"
#include "engine/graphics/Director.h"
#include "growth/GrowthScenes.h"
#include "hosts/headless/HeadlessApp.h"
#include "hosts/headless/Sandbox.h"
#include "scene/stack/BasicScene.h"
#include "scene/stack/SceneControl.h"

namespace hosts {

const char* const kRoadToTheAccountPage =
    "expect guide_1.jpg\n"
    "swipe left\nwait 500ms\nswipe left\nwait 500ms\nswipe left\nwait 500ms\nswipe left\nwait 500ms\n"
    "expect 记住密码\n"
    "type 请输入您的邮箱帐号 lingxiao@yunximen.cn\n"
    "type 至少输入6位密码 qingyun88\n"
    "tap 登陆\n";
const char* const kRoadFromTheAccountPage =
    "expect 选择服务器\n"
    "tap 选择服务器\n"
    "expect 三区 紫霞洞\n"
    "tap 三区 紫霞洞\n"
    "expect 青云子\n";

namespace {
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

/// "2s", "500ms", "1.5" (seconds); negative when unreadable.
double parseDuration(const std::string& s) {
    if (s.empty()) return -1;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    std::string unit = trim(end ? end : "");
    if (end == s.c_str() || v < 0) return -1;
    if (unit.empty() || unit == "s") return v;
    if (unit == "ms") return v / 1000;
    return -1;
}
}  // namespace

std::vector<Step> parseScript(const std::string& text, std::string* error) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto space = line.find(' ');
        std::string word = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : trim(line.substr(space + 1));
        Step step{Step::Kind::Tap, "", "", 0, number, line};
        auto fail = [&](const std::string& why) {
            if (error) *error = "line " + std::to_string(number) + ": " + line + ": " + why;
            return std::vector<Step>{};
        };
        if (word == "tap" || word == "expect" || word == "shot") {
            if (rest.empty()) return fail(word + " needs a text");
            step.kind = word == "tap" ? Step::Kind::Tap : word == "expect" ? Step::Kind::Expect : Step::Kind::Shot;
            step.a = rest;
            // tap WORDS in ROW-WORDS: the button of those words in the row that shows the others.
            if (const auto in = rest.find(" in "); step.kind == Step::Kind::Tap && in != std::string::npos) {
                step.a = trim(rest.substr(0, in));
                step.b = trim(rest.substr(in + 4));
                if (step.a.empty() || step.b.empty()) return fail("tap WORDS in ROW-WORDS needs both");
            }
            if (step.kind == Step::Kind::Shot && rest.find('/') != std::string::npos)
                return fail("a picture's name may not contain '/'");
        } else if (word == "type") {
            step.kind = Step::Kind::Type;
            if (!rest.empty() && rest[0] == '"') {
                auto close = rest.find('"', 1);
                if (close == std::string::npos) return fail("the field's name has no closing quote");
                step.a = rest.substr(1, close - 1);
                step.b = trim(rest.substr(close + 1));
            } else {
                auto sp = rest.find(' ');
                step.a = rest.substr(0, sp);
                step.b = sp == std::string::npos ? "" : trim(rest.substr(sp + 1));
            }
            if (step.a.empty()) return fail("type needs a field and a text");
        } else if (word == "swipe") {
            step.kind = Step::Kind::Swipe;
            if (rest != "left" && rest != "right" && rest != "up" && rest != "down")
                return fail("swipe goes left, right, up or down");
            step.a = rest;
        } else if (word == "back") {
            step.kind = Step::Kind::Back;
            if (!rest.empty()) return fail("back takes nothing");
        } else if (word == "wait") {
            step.kind = Step::Kind::Wait;
            step.seconds = parseDuration(rest);
            if (step.seconds < 0) return fail("wait takes a time such as 2s or 500ms");
        } else if (word == "player") {
            step.kind = Step::Kind::Player;
            std::string why;
            if (rest.empty()) return fail("player needs NAME=VALUE words");
            if (!parsePlayerState(rest, &why)) return fail(why);
            step.a = rest;
        } else if (word == "open") {
            step.kind = Step::Kind::Open;
            if (rest.empty()) return fail("open needs a screen's name");
            step.a = rest;
        } else if (word == "reach") {
            if (rest != "hub") return fail("reach goes to: hub");
            // The road's own steps, each reported under this line.
            auto road = parseScript(std::string(kRoadToTheAccountPage) + kRoadFromTheAccountPage, nullptr);
            for (Step& s : road) {
                s.line = number;
                s.source = line + ": " + s.source;
                steps.push_back(std::move(s));
            }
            continue;
        } else {
            return fail("no such step (tap, type, swipe, back, expect, wait, shot, player, reach, open)");
        }
        steps.push_back(std::move(step));
    }
    if (error) error->clear();
    return steps;
}

namespace {

/// A new scene of the growth or activity entry named `name`, or null.
BasicScene* createByName(const std::string& name) {
    for (GrowthScene screen : kGrowthScenes)
        if (growthSceneName(screen) == name) return createGrowthScene(screen);
    for (ActivityScene screen : kActivityScenes)
        if (activitySceneName(screen) == name) return createActivityScene(screen);
    return nullptr;
}

/// Pushes the screen onto the one on show, as a hub's button does.
bool openFactoryScreen(HeadlessApp& app, const std::string& name) {
    BasicScene* next = createByName(name);
    if (!next) return false;
    BasicScene* current = SceneControl::getInstance()->getCurrentScene();
    if (current) current->pushSenc(next, true);
    else engine::Director::shared().replaceScene(next);
    app.advance(0.5);
    return true;
}

}  // namespace

StepOutcome runStep(HeadlessApp& app, const Step& step, const std::string& shots, Sandbox* sandbox) {
    auto& probe = app.probe();
    StepOutcome out;
    switch (step.kind) {
        case Step::Kind::Tap: {
            // As a player would: once the target is there and the screen has stopped moving
            // (a screen takes no taps while it slides in).
            const auto still = [] { return !engine::Director::shared().isInTransition(); };
            if (!step.b.empty()) {
                app.waitUntil([&] { return still() && probe.findInRow(step.b, step.a).has_value(); }, kExpectSeconds);
                out.ok = probe.tapInRow(step.b, step.a, &out.why);
                break;
            }
            // The words as a whole text are waited for, as `expect` waits; a text that only
            // contains them (a label that shows first, a longer title) is taken only when
            // none comes, and the run says which it took.
            const bool exact = app.waitUntil(
                [&] { return still() && probe.findTarget(step.a, engine::Probe::Match::Exact).has_value(); },
                kExpectSeconds);
            std::string tapped;
            out.ok = probe.tap(step.a, &out.why, &tapped);
            if (tapped.empty()) break;
            std::string took = "tapped \"" + tapped + "\"";
            if (!exact) {
                took = "no text of exactly \"" + step.a + "\" within 10 s; " + took;
                engine::logLine("drive: line " + std::to_string(step.line) + ": " + took);
            }
            if (!out.ok) out.why = took + ": " + out.why;
            break;
        }
        case Step::Kind::Type:
            app.waitUntil([&] { return probe.findField(step.a) != nullptr; }, kExpectSeconds);
            out.ok = probe.type(step.a, step.b, &out.why);
            break;
        case Step::Kind::Swipe: {
            using D = engine::Probe::Direction;
            D d = step.a == "left" ? D::Left : step.a == "right" ? D::Right : step.a == "up" ? D::Up : D::Down;
            probe.swipe(d);
            break;
        }
        case Step::Kind::Back:
            app.waitUntil([] { return !engine::Director::shared().isInTransition(); }, kExpectSeconds);
            probe.back();
            break;
        case Step::Kind::Expect:
            out.ok = app.waitUntil([&] { return probe.isVisible(step.a); }, kExpectSeconds);
            if (!out.ok) out.why = "\"" + step.a + "\" did not appear within 10 s";
            break;
        case Step::Kind::Wait: app.advance(step.seconds); break;
        case Step::Kind::Player:
            if (!sandbox) {
                out.ok = false;
                out.why = "the player's state can be set only in the sandbox";
                break;
            }
            sandbox->setPlayer(*parsePlayerState(step.a, nullptr));
            break;
        case Step::Kind::Open:
            out.ok = openFactoryScreen(app, step.a);
            if (!out.ok) out.why = "no screen's entry is named " + step.a;
            break;
        case Step::Kind::Shot: {
            std::string file = shots + "/" + step.a + ".png";
            out.ok = app.savePNG(file);
            if (!out.ok) out.why = "cannot write " + file;
            break;
        }
    }
    return out;
}

}  // namespace hosts
