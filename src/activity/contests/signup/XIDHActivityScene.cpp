/*
 * Builds and updates the sign-up page that the contests share: a state line, a sign-up button, a
 * rules text with its title and a reward row. A state reply enters through an analysis method,
 * becomes a PageState in the contests rules, and apply writes it to the nodes and passes the times
 * to a virtual initList method, which ends in showSchedule. A sign-up takes another path: the
 * press sends a request, and the success notice calls signUp. initView must run before an
 * analysis, because apply uses the line and the button without a null check.
 */
#include "activity/contests/signup/XIDHActivityScene.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr engine::Color3 kTipsColour{0, 255, 0};
constexpr engine::Color3 kTextColour{233, 208, 132};
constexpr engine::Color3 kRewardColour{255, 255, 0};
constexpr int kFontSize = 36;
constexpr int kRulesTitleSize = 60;
constexpr float kLeft = 17;
// The schedule keeps the same margin on the right as on the left.
constexpr float kContentWidth = 720 - 2 * kLeft;
constexpr float kRewardGap = 10;
const engine::Size kButtonSize{200, 86};
}  // namespace

// contest() is virtual, so a derived page gets its own title from here.
std::string XIDHActivityScene::getTitel() { return language_->getString(contests::titleKey(contest())); }

void XIDHActivityScene::initView() {
    NavigationScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Where the state line and the button stand until a schedule lays the page out.
    const engine::Vec2 middle{visible.width / 2, visible.height / 2};

    tips_ = getText("", kTipsColour, kFontSize);
    tips_->setPosition(middle);
    addChild(tips_, 1);

    content_ = getText("", kTextColour, kFontSize);
    // Anchored at its bottom left, the text grows upwards from its position; showSchedule relies
    // on this when it places the bottom edge below the title.
    content_->setAnchorPoint({0, 0});
    content_->setHorizontalAlignment(engine::TextAlign::Left);
    // The width is fixed at 686 and the height left at 0, so the text decides the height that
    // showSchedule later measures.
    content_->setDimensions(engine::Size(kContentWidth, 0));
    content_->setPosition(kLeft, middle.y);
    content_->setVisible(false);
    addChild(content_, 1);

    // baoMingAction is virtual, so the pointer to the base member still reaches a derived page's
    // override, and that page sends its own request.
    singButn_ = createActionButton(language_->getString("xian_dao_bao_ming"), ActionLook::Free, kSignUpTag, middle,
                                   ButtonHandler(this, &XIDHActivityScene::baoMingAction), kButtonSize);
    addChild(singButn_, 1);

    jiangliBox_ = engine::Node::create();
    jiangliBox_->setPosition(kLeft, middle.y - 80);
    addChild(jiangliBox_, 1);
    // Must follow the creation of jiangliBox_: setJiangli returns without a word while the box is
    // null.
    setJiangli(language_->getString("HUANG_JIN_LI_BAO"));
}

void XIDHActivityScene::addAllNotification() {
    NavigationScene::addAllNotification();
    // The sign-ups of the different contests succeed with this same notice, so derived pages need
    // no observer of their own.
    engine::observe(this, notice::kSignUpServerWar, &XIDHActivityScene::sign_up_server_war);
}

// Empties the box first, so a second call replaces the reward. The prize starts where the
// caption's measured width ends, plus the gap, and so follows the language's text length.
void XIDHActivityScene::setJiangli(const std::string& reward) {
    if (!jiangliBox_) return;
    jiangliBox_->removeAllChildren();
    engine::Label* caption = getText(language_->getString("xian_dao_hui_guanjun_jiangli"), kTextColour, kFontSize);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(0, 0);
    jiangliBox_->addChild(caption);
    engine::Label* prize = getText(reward, kRewardColour, kFontSize);
    prize->setAnchorPoint({0, 0.5f});
    prize->setPosition(caption->contentSize().width + kRewardGap, 0);
    jiangliBox_->addChild(prize);
}

// Unlike setJiangli, this adds its labels straight to the page and removes none, so a second call
// leaves the first pair standing.
void XIDHActivityScene::setAward(const std::string& text, engine::Vec2 point) {
    engine::Label* caption = getText(language_->getString("xian_dao_hui_guanjun_jiangli"), kTextColour, kFontSize);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(point);
    addChild(caption, 1);
    engine::Label* prize = getText(text, kTextColour, kFontSize);
    prize->setAnchorPoint({0, 0.5f});
    prize->setPosition(point.x + caption->contentSize().width, point.y);
    addChild(prize, 1);
}

void XIDHActivityScene::sign_up_server_war(Dictionary* reply) { signUp(reply); }

// Ignores the reply's content, as the notice itself means success. A notice that comes before the
// nodes exist is dropped. The schedule stays as it is.
void XIDHActivityScene::signUp(Dictionary*) {
    if (!tips_ || !singButn_) return;
    tips_->setString(language_->getString(contests::signedUpKey(contest())));
    singButn_->setVisible(false);
    tips_->setVisible(true);
}

void XIDHActivityScene::baoMingAction(engine::Object*) {
    oneRequest(singButn_, [] { Module_Mobile::getInstance()->sendSign_up_server_war(); });
}

// An empty field leaves its node untouched. Without buildsSchedule, as at step 40 or 41, an
// earlier schedule and its layout stay on the page.
void XIDHActivityScene::apply(const contests::PageState& state, bool crossServer, const Dictionary* reply) {
    if (state.tipsKey) tips_->setString(language_->getString(*state.tipsKey));
    if (state.tipsShown) tips_->setVisible(*state.tipsShown);
    if (state.buttonShown) singButn_->setVisible(*state.buttonShown);
    if (!state.buildsSchedule) return;
    const std::vector<contests::ScheduleEntry> entries = contests::schedule(reply);
    if (crossServer) initListKuaFu(entries);
    else initListBengaFu(entries);
}

// Passes 0 and true for the two values that the immortal-way rules do not read; the team pages
// override this method to supply can_sign_up.
void XIDHActivityScene::analyzingDaytaBengFu(Dictionary* reply) {
    setdata(reply);
    apply(contests::homeServerState(contest(), contests::raceStep(reply), contests::playerStep(reply), 0, true), false,
          reply);
}

void XIDHActivityScene::analyzingDaytaKuaFu(Dictionary* reply) {
    apply(contests::crossServerState(contest()), true, reply);
}

void XIDHActivityScene::initListBengaFu(const std::vector<contests::ScheduleEntry>& entries) {
    for (const contests::ScheduleEntry& e : entries)
        engine::logf("schedule: step %d at %lld", e.step, static_cast<long long>(e.time));
    showSchedule(contests::ScheduleKind::ImmortalHome, entries);
}

void XIDHActivityScene::initListKuaFu(const std::vector<contests::ScheduleEntry>& entries) {
    showSchedule(contests::ScheduleKind::ImmortalCross, entries);
}

// Writes the text and then hangs the page on it from the top down. With b = 1000 and a text 400
// high, c is 552: the text spans 552 to 952, the reward row sits at 529, and the state line and
// the button at 433.
void XIDHActivityScene::showSchedule(contests::ScheduleKind kind, const std::vector<contests::ScheduleEntry>& entries) {
    if (!content_) return;
    content_->setVisible(true);
    const std::string text = contests::scheduleText(
        kind, entries, [this](const char* key) { return language_->getString(key); },
        [this](std::int64_t t) { return getTime(t); });
    content_->setDimensions(engine::Size(kContentWidth, 0));
    // The text has to be set before contentSize is read below, or the layout would use the height
    // of the previous schedule.
    content_->setString(text);

    const engine::Size visible = engine::Director::shared().visibleSize();
    const int b = static_cast<int>(visible.height - kBarHeight - 50 - 30);
    // The title is made on the first schedule; later ones just move it.
    if (!rulesTitle_) {
        rulesTitle_ = getText(language_->getString("xian_dao_hui_guizhe"), kTextColour, kRulesTitleSize);
        rulesTitle_->setAnchorPoint({0, 0.5f});
        addChild(rulesTitle_, 1);
    }
    rulesTitle_->setPosition(kLeft, static_cast<float>(b));
    const int c = static_cast<int>(static_cast<float>(b) - (content_->contentSize().height + 48));
    content_->setPosition(kLeft, static_cast<float>(c));
    // Line and button share one spot, since a state that shows one hides the other.
    tips_->setPosition(visible.width / 2, static_cast<float>(c - 119));
    singButn_->setPosition(visible.width / 2, static_cast<float>(c - 119));
    jiangliBox_->setPosition(jiangliBox_->position().x, static_cast<float>(c - 23));
}

// A type outside 36 to 39 has no key, and the title stays.
void XIDHActivityScene::setRaceType(std::uint8_t type) {
    if (std::optional<const char*> key = contests::immortalWayTitleKey(type)) setTitel(language_->getString(*key));
}

std::string XIDHActivityScene::getTime(std::int64_t seconds) const { return contests::scheduleTime(seconds); }
std::string XIDHActivityScene::getWeekTime(std::int64_t seconds) const { return contests::weekText(seconds); }
std::string XIDHActivityScene::getWeekTime2(std::int64_t seconds) const { return contests::weekClockText(seconds); }
