/*
 * Plays the alliance's dice game, in which the server settles a throw and the screen shows the
 * outcome. A press on the panel arrives at layerActionDelegate, which sends one throw and notes it
 * in throws_; roll_cake takes that note back when the answer comes and fills the panel and the
 * strip. throwCount_ is the shared state: the info and remain-times replies set it outright, an
 * accepted throw lowers it by one, and a press does nothing while it is 0. Titles and coins come
 * from the stored "rollcake" template, picked by the faces and the reply's type.
 */
#include "activity/alliance/dice/GangSmilesOfFortuneScene.h"

#include "activity/alliance/dice/GangRankingScene.h"
#include "activity/daily/fortune_dice/DiceRules.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "link/PINetwork.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr const char* kTemplate = "rollcake";
constexpr const char* kThrowKey = "alliance_dice";
constexpr float kStripHeight = 102;
}  // namespace

// The base method must run first, as it is what sets throwButn_; this one then only replaces the
// title.
void GangSmilesOfFortuneTop::creatButn(int y) {
    SmilesOfFortuneTop::creatButn(y);
    if (throwButn_)
        throwButn_->setTitleForState(LanguageManage::getInstance()->getString("JXGZ_TOU_ZHI"),
                                     engine::ControlState::Normal);
}

bool GangSmilesOfFortuneScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    setTitel(std::string(language_->getString("BPJXGZ_titel")));
    const engine::Size visible = engine::Director::shared().visibleSize();
    panel_ = GangSmilesOfFortuneTop::create();
    // Without a panel the scene fails to start, since the reply handlers use panel_ with no check.
    // The strip is optional, and each use of it is checked.
    if (!panel_) return false;
    panel_->setLayerDelegate(this);
    // The cast to int drops the fraction, so the panel stands on a whole coordinate: 565.5 becomes
    // 565.
    panel_->setPosition(0, static_cast<float>(static_cast<int>(visible.height - 114 - panel_->contentSize().height)));
    addChild(panel_, 1);
    strip_ = OnTextBlackBase::create();
    if (strip_) {
        strip_->initView({visible.width, kStripHeight});
        strip_->setPosition(0, 90);
        // Hidden until the first answered throw, because before that there are no points to tell.
        strip_->setVisible(false);
        addChild(strip_, 1);
    }
    return true;
}

void GangSmilesOfFortuneScene::initView() {
    HasBottomBaeScene::initView();
    BottomBarLayer* bar = bottomBar();
    if (!bar) return;
    if (engine::ControlButton* ranking =
            createButn("", "text_CKPM.png", kRankingTag, engine::Vec2(635, kBottomBarHeight / 2),
                       ButtonHandler(this, &GangSmilesOfFortuneScene::lookRanking), {136, 40}, 45))
        bar->addChild(ranking, 2);
}

void GangSmilesOfFortuneScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "faction_roll_cake_info", &GangSmilesOfFortuneScene::faction_roll_cake_info);
    engine::observe(this, "roll_cake", &GangSmilesOfFortuneScene::roll_cake);
    engine::observe(this, "faction_roll_cake_remain_times", &GangSmilesOfFortuneScene::faction_roll_cake_remain_times);
}

void GangSmilesOfFortuneScene::loadSceneData() {
    // The info request is handed over as a callback, so it waits for the template that roll_cake
    // later reads titles and coins from.
    whenTemplatesStored({kTemplate}, [] { Module_Mobile::getInstance()->sendFaction_roll_cake_info(); });
}

void GangSmilesOfFortuneScene::layerActionDelegate(int, int, engine::Object*) {
    // One throw at a time: a press while a throw is out sends nothing.
    if (throwCount_ == 0 || requestIsOut(kThrowKey)) return;
    // Taken before the request goes out, because sentSince needs the count from before this throw
    // to tell it from earlier requests.
    const std::uint64_t before = PINetwork::getInstance()->sentCount();
    oneRequest(
        panel_->getthrowButn(), [] { Module_Mobile::getInstance()->sendRoll_cake(); }, kThrowKey);
    if (!requestIsOut(kThrowKey)) return;  // no link: nothing went
    throws_.sentSince(before, true);
}

bool GangSmilesOfFortuneScene::throwAnswered() {
    // Every "roll_cake" reply, refusals too, answers the oldest throw out; the link names it.
    return throws_.answered().has_value();
}

void GangSmilesOfFortuneScene::faction_roll_cake_info(Dictionary* reply) {
    if (!reply) return;
    // This reply is what first lifts the count from 0, so no throw can be sent before it has come.
    throwCount_ = reply->u8("remain_times");
    panel_->upTextList({language_->getString("BPJXGZ_taday_score") + std::to_string(reply->u32("today_best_score")),
                        language_->getString("BPJXGZ_week_score") + std::to_string(reply->u32("week_best_score")),
                        language_->getString("BPJXGZ_total_score") + std::to_string(reply->u32("faction_score"))});
    panel_->upTadyThrowTimes(throwCount_);
}

void GangSmilesOfFortuneScene::roll_cake(Dictionary* reply) {
    // A throw reply with no throw of this screen out (repeated, or late after a lost link)
    // changes nothing: the count goes down once a throw.
    if (!throwAnswered() || !reply) return;
    if (strip_) strip_->setVisible(true);
    const std::vector<int> faces = dice::facesOfList(reply);
    TemplateData* cake = storedTemplate(kTemplate);
    // Stands in when the template is not stored. It is a named local because document is a
    // reference and must not outlive what it refers to.
    const Json::Value none;
    const Json::Value& document = cake ? cake->getJson() : none;
    std::optional<dice::CakeRow> bonus;
    // The bonus stays empty when the list gives no six faces or when allianceBonusId returns 0.
    // allianceTitle then gets just the row for the reply's type, for example row 2 for type 2.
    if (const std::optional<dice::Faces> six = dice::sixFaces(faces))
        if (const int id = dice::allianceBonusId(*six)) bonus = dice::cakeRow(document, id);
    const dice::AllianceTitle title = dice::allianceTitle(bonus, dice::cakeRow(document, reply->u8("type")));
    panel_->upTitel(title.title);
    std::vector<std::string> lines{
        language_->getString("BPJXGZ_taday_score") + std::to_string(reply->u32("today_score")),
        language_->getString("BPJXGZ_week_score") + std::to_string(reply->u32("week_best_score")),
        language_->getString("BPJXGZ_total_score") + std::to_string(reply->u32("faction_score"))};
    // A throw that earns no coin keeps the three score lines, with no fourth line reading 0.
    if (title.coin != 0)
        lines.push_back(language_->getString("user_coin") + std::string(" ") + std::to_string(title.coin));
    panel_->upTextList(lines);
    // A throw of 40 points that brings the day to 135 shows "+40" after the first text and 135
    // after the second.
    if (strip_)
        strip_->setTextString(language_->getString("BPJXGZ_jifen") + std::string("+") +
                              std::to_string(reply->u32("score")) + language_->getString("BPJXGZ_jiri_leiji") +
                              std::to_string(reply->u32("today_score")));
    panel_->upShowList(faces);
    // The check keeps the count from going below 0 if a remain-times reply has already set it to 0
    // before this answer.
    if (throwCount_ > 0) --throwCount_;
    panel_->upTadyThrowTimes(throwCount_);
}

void GangSmilesOfFortuneScene::faction_roll_cake_remain_times(Dictionary* reply) {
    if (!reply) return;
    throwCount_ = reply->u8("remain_times");
    panel_->upTadyThrowTimes(throwCount_);
}

void GangSmilesOfFortuneScene::lookRanking(engine::Object*) {
    if (GangRankingScene* ranking = GangRankingScene::create()) pushSenc(ranking, true);
}
