// The driver's steps act as a player's hand would: a tap or the back key on a screen that is
// still sliding in waits until it has arrived (a screen takes nothing while it slides), a tap
// waits for the words it names before it takes a longer text that contains them, and a row's
// button is tapped by the row's words.

#include "support/Journey.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/controls/Menu.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/runtime/Startup.h"
#include "hosts/headless/Script.h"

namespace {

class DriverSteps : public journey::Journey {
protected:
    /// A bare stage of buttons (each a title at a point); a press is written to `pressed`.
    engine::Scene* stage(std::initializer_list<std::pair<const char*, engine::Vec2>> buttons) {
        settle();
        auto* scene = engine::Scene::create();
        auto* menu = engine::Menu::create();
        menu->setPosition(engine::Vec2());
        for (const auto& [title, at] : buttons) addButton(menu, title, at);
        scene->addChild(menu);
        menu_ = menu;
        engine::Director::shared().replaceScene(scene);
        app.frames(2);
        return scene;
    }
    void addButton(engine::Menu* menu, const std::string& title, engine::Vec2 at) {
        auto* item = engine::MenuItemLabel::create(
            engine::Label::create(title, "Arial", 30),
            [this, title, at](engine::Object*) { pressed.push_back(title + "@" + std::to_string(int(at.y))); });
        item->setPosition(at);
        menu->addItem(item);
    }
    double clockSeconds() const { return std::chrono::duration<double>(engine::Clock::shared().now()).count(); }

    engine::Menu* menu_ = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(DriverSteps, ATapOrTheBackKeyRightAfterAPushWaitsForTheSlideAndActs) {
    reachHub();
    settle();
    auto& director = engine::Director::shared();
    engine::Scene* hub = director.runningScene();
    for (const char* leave : {"tap 返回", "back"}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(play(std::string("tap 功能大厅\n") + leave));
        settle();
        EXPECT_EQ(director.runningScene(), hub);
    }
}

TEST_F(DriverSteps, ATapWaitsForItsOwnWordsBeforeTakingALongerText) {
    engine::Scene* scene = stage({{"一键投掷不逆天改运", {360, 500}}});
    // The button of exactly these words comes two seconds later, as a reply's would.
    engine::Scheduler::shared().scheduleOnce(scene, "late", 2, [this] { addButton(menu_, "投掷", {360, 800}); });
    double start = clockSeconds();
    ASSERT_TRUE(play("tap 投掷"));
    EXPECT_EQ(pressed, std::vector<std::string>{"投掷@800"});
    EXPECT_LT(clockSeconds() - start, 4) << "taken as soon as it came";

    // On screen already: taken at once.
    pressed.clear();
    start = clockSeconds();
    ASSERT_TRUE(play("tap 投掷"));
    EXPECT_EQ(pressed, std::vector<std::string>{"投掷@800"});
    EXPECT_LT(clockSeconds() - start, 1);
}

TEST_F(DriverSteps, WhenTheWordsNeverComeAloneTheLongerTextIsTakenAndNamed) {
    stage({{"一键投掷不逆天改运", {360, 500}}});
    const double start = clockSeconds();
    ASSERT_TRUE(play("tap 投掷"));
    EXPECT_EQ(pressed, std::vector<std::string>{"一键投掷不逆天改运@500"});
    EXPECT_GE(clockSeconds() - start, 10) << "the words alone were waited for";
    const auto lines = engine::LogTail::shared().last(5);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("tapped \"一键投掷不逆天改运\"") != std::string::npos;
    })) << "the log names what was tapped";
}

TEST_F(DriverSteps, ARowsButtonIsTappedByTheRowsWords) {
    stage({{"灵符", {200, 900}},
           {"购买", {550, 900}},
           {"灵芝", {200, 700}},
           {"购买", {550, 700}},
           {"仙草", {200, 500}},
           {"购买", {550, 500}}});
    ASSERT_TRUE(play("tap 购买 in 灵芝\ntap 购买 in 仙草"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"购买@700", "购买@500"}));

    // A row that is not there, and a button the row does not have, fail and say so.
    for (const char* line : {"tap 购买 in 金丹", "tap 出售 in 灵芝"}) {
        SCOPED_TRACE(line);
        const auto steps = hosts::parseScript(line, nullptr);
        ASSERT_EQ(steps.size(), 1u);
        const auto outcome = hosts::runStep(app, steps[0], std::filesystem::temp_directory_path().string());
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.why.find(std::string(line).substr(std::string(line).rfind(' ') + 1)), std::string::npos)
            << outcome.why;
    }
    EXPECT_EQ(pressed.size(), 2u);
}

}  // namespace
