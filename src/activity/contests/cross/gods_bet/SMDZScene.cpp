/*
 * Runs the bet page from server replies. Loading asks for the race state; showRaceBet turns that
 * reply into a plan and applies it to the bet row, the list and the status bar, and
 * get_stss_race_bet then sends the follow-up request the plan calls for, for contestants or for
 * results. Presses in the row, the list and the confirmation all come back through
 * layerActionDelegate, which keeps the chosen record until the bet is sent. isPrepare_ says
 * whether the list may show and menuOpen_ what was last asked of it. The status bar must exist
 * before a line is written to it.
 */
#include "activity/contests/cross/gods_bet/SMDZScene.h"

#include "activity/ActivityScenes.h"
#include "activity/contests/cross/gods_bet/GodsBetRules.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Amounts.h"
#include "widget/util/Labels.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kRed{255, 0, 0};
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr int kLineSize = 36;
constexpr float kTitleWidth = 260;
constexpr float kRightButtonX = 608;
constexpr engine::Size kRightButtonSize{190, 86};
constexpr float kBarY = 90;
// The height of one line's band. kStateY and kResultY are the middles of two such bands stacked
// upwards, 108 / 2 = 54 and 108 + 54 = 162, so all three change together.
constexpr float kStatusBarHeight = 108;
constexpr float kStateY = 54;
constexpr float kResultY = 162;
constexpr int kBarOpacity = 76;
}  // namespace

bool SMDZScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    menuOpen_ = false;
    isPrepare_ = false;
    chosenPlayer_ = nullptr;
    confirmLayer_ = nullptr;
    return true;
}

std::string SMDZScene::getTitel() { return language_->getString("SHEN_MO_DA_ZHAN"); }

void SMDZScene::initView() {
    HasBottomBaeScene::initView();
    setRightTitel(language_->getString("PAI_MING"));
    const engine::Size visible = engine::Director::shared().visibleSize();

    betItem_ = BetItem::create();
    betItem_->setLayerDelegate(this);
    // The fraction is cut off so that the row stands on a whole coordinate.
    const float rowY =
        static_cast<float>(static_cast<int>(visible.height - NavigationScene::kBarHeight - kBetRowHeight));
    betItem_->setPosition(0, rowY);
    if (engine::Label* stage = betItem_->gettext()) stage->setString(language_->getString("ZONG_GUANG_JUN"));
    addChild(betItem_, 1);

    betTable_ = SMDZBetTable::create();
    betTable_->setLayerDelegate(this);
    betTable_->setTag(kTableTag);
    betTable_->initTableView();
    const engine::Size list = betTable_->contentSize();
    // Centred on the 720-wide page, with 40 of overlap onto the row: with rowY 900 and a list 400
    // high, y is 540. The list's higher z-order draws it over the row.
    betTable_->setPosition(360 - list.width / 2, rowY - list.height + 40);
    betTable_->setVisible(false);
    addChild(betTable_, 2);
    // The row takes no bet until a race-bet reply allows it.
    betItem_->canBet(false);
}

void SMDZScene::setRightTitel(const std::string& title) { retitleRightButton(title, kRightButtonX, kRightButtonSize); }

// The ranking page is made through its registered entry, so this file needs no include of it; when
// no scene comes back, the press does nothing.
void SMDZScene::rightAction(engine::Object*) {
    if (BasicScene* ranking = createActivityScene(ActivityScene::SMJJRankingScene)) pushSenc(ranking, true);
}

void SMDZScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "get_stss_race_bet", &SMDZScene::get_stss_race_bet);
    engine::observe(this, "get_stss_race_list", &SMDZScene::get_stss_race_list);
    engine::observe(this, "stss_bet", &SMDZScene::stss_bet);
    engine::observe(this, "get_stss_player_bet", &SMDZScene::get_stss_player_bet);
}

void SMDZScene::loadSceneData() { Module_St_mobile::getInstance()->sendGet_stss_race_bet(); }

// The page is updated before the requests go out, so at step 57 the result node already exists
// when the winnings arrive; upEndSuccess and upEndFaile write nothing without it.
void SMDZScene::get_stss_race_bet(Dictionary* reply) {
    if (!reply) return;
    const gods_bet::RaceBetPlan plan = showRaceBet(reply);
    if (plan.askList) Module_St_mobile::getInstance()->sendGet_stss_race_list();
    if (plan.askResult) Module_St_mobile::getInstance()->sendGet_stss_player_bet();
}

gods_bet::RaceBetPlan SMDZScene::showRaceBet(Dictionary* reply) {
    const int step = gods_bet::raceStep(reply);
    const std::uint32_t next = reply->u32("next_race_time");
    const gods_bet::RaceBetPlan plan = gods_bet::planRaceBet(step, reply->u8("is_bet"));

    // Set before setMenuState, which reads it. A reply that ends the betting interval thereby also
    // closes a list the player left open.
    isPrepare_ = plan.prepare;
    if (!isPrepare_) setMenuState(false);
    if (plan.ended) {
        if (engine::ControlButton* support = betItem_->getbetButn()) support->setVisible(false);
    }
    // Comes before the status line, because upTime and inTheGame return without drawing while
    // stateNode_ is null.
    initBottomView(plan.ended);
    const std::string text =
        plan.status.key.empty() ? std::string() : language_->getString(std::string(plan.status.key).c_str());
    // Only a countdown uses next_race_time; there the text names the coming stage and is joined to
    // the time. For the other kinds the text is the whole line, empty for an unknown step.
    if (plan.status.kind == gods_bet::StatusKind::Countdown) upTime(static_cast<int>(next), text);
    else inTheGame(text);

    // At most one branch applies. When the plan asks for none of them, the row keeps the state an
    // earlier reply gave it.
    if (plan.askList) {
        betItem_->canBet(true);
    } else if (plan.showBacked) {
        setContestantTitle(betItem_->getCellTitel(), gods_bet::contestantTitle(reply));
        showBacked();
    } else if (plan.closeRow) {
        betItem_->canBet(false);
    }
    return plan;
}

// Runs with each race-bet reply: the nodes are made once and only the sizes are set again. The
// first call makes the bar, and the first ended call adds the result node and the split line, so
// repeated replies do not stack copies.
void SMDZScene::initBottomView(bool ended) {
    if (!bottomView_) {
        // The shade lies under the lines, so that it does not dim them.
        auto* bar = engine::Node::create();
        bar->setPosition(0, kBarY);
        addChild(bar, 1);
        bottomView_ = bar;
        shade_ = engine::ColorLayer::create(engine::Color4(0, 0, 0, kBarOpacity), 720, kStatusBarHeight);
        bar->addChild(shade_, 0);
        stateNode_ = engine::Node::create();
        stateNode_->setPosition(0, kStateY);
        bar->addChild(stateNode_, 1);
        topLine_ = engine::Sprite::create("line_tabbar.png");
        bar->addChild(topLine_, 1);
    }
    // One band during the championship, 108, and two once it is over, 216. The shade and the upper
    // edge follow the same height.
    const float height = ended ? 2 * kStatusBarHeight : kStatusBarHeight;
    bottomView_->setContentSize({720, height});
    shade_->setContentSize({720, height});
    topLine_->setPosition(360, height);
    if (ended && !resultNode_) {
        resultNode_ = engine::Node::create();
        resultNode_->setPosition(0, kResultY);
        bottomView_->addChild(resultNode_, 1);
        splitLine_ = engine::Sprite::create("line_split.png");
        splitLine_->setPosition(360, kStatusBarHeight);
        bottomView_->addChild(splitLine_, 1);
    }
}

// Old children go first, so a later reply replaces the line instead of drawing over it. The time
// arrives as an int but began as an unsigned 32-bit value; casting it back before widening keeps
// moments above 2147483647 from turning negative.
void SMDZScene::upTime(int time, const std::string& name) {
    if (!stateNode_) return;
    stateNode_->removeAllChildren();
    engine::Node* row = labelRow({{language_->getString("JIN_TIAN"), kWhite},
                                  {gods_bet::hourMinute(static_cast<std::uint32_t>(time)), kGreen},
                                  {std::string(language_->getString("JIANG_JIN_XING")) + name, kWhite}},
                                 kLineSize, RowAlign::Centre);
    row->setPosition(360, 0);
    stateNode_->addChild(row);
}

void SMDZScene::inTheGame(const std::string& text) {
    if (!stateNode_) return;
    stateNode_->removeAllChildren();
    engine::Label* line = getText(text, kWhite, kLineSize);
    line->setPosition(360, 0);
    stateNode_->addChild(line);
}

void SMDZScene::upEndSuccess(std::int64_t coins) {
    if (!resultNode_) return;
    resultNode_->removeAllChildren();
    engine::Node* row = labelRow({{language_->getString("ZHI_CHI_CHENG_GONG_HUO_LI"), kRed},
                                  {amountText(coins) + language_->getString("user_coin"), kYellow}},
                                 kLineSize, RowAlign::Centre);
    row->setPosition(360, 0);
    resultNode_->addChild(row);
}

void SMDZScene::upEndFaile() {
    if (!resultNode_) return;
    resultNode_->removeAllChildren();
    engine::Node* row =
        labelRow({{language_->getString("ZHI_CHI_SHI_BAI"), kRed}, {language_->getString("WU_JIANG_LI"), kWhite}},
                 kLineSize, RowAlign::Centre);
    row->setPosition(360, 0);
    resultNode_->addChild(row);
}

// Sorting comes before setData because a pressed row is later looked up by its index in this same
// array. War powers 500, 900 and 700 are shown as 900, 700, 500, and row 0 then picks the 900
// record.
void SMDZScene::get_stss_race_list(Dictionary* reply) {
    if (!reply) return;
    std::vector<Dictionary*> players = reply->list("player_list");
    gods_bet::sortingRoleList(players);
    auto* rows = engine::Array::create();
    for (Dictionary* player : players) rows->add(player);
    betTable_->setData(rows);
    betTable_->tableReload();
}

// The reference alone is not enough: a popup that has left the stage may still be held here, and
// having no parent marks it as closed.
bool SMDZScene::confirmationOpen() const { return confirmLayer_ && confirmLayer_->parent(); }

// The layer tag tells who reports: 0 is the bet row, kLayerTag the contestant list, and anything
// else is handled as the confirmed bet. A further layer that reports here therefore needs its own
// branch before the last one.
void SMDZScene::layerActionDelegate(int layerTag, int senderTag, engine::Object*) {
    engine::logf("layerActionDelegate %d %d", layerTag, senderTag);
    if (layerTag == 0 && senderTag == BetItem::kDropDownPressed) {
        setMenuState(!menuOpen_);
    } else if (layerTag == 0 && senderTag == BetItem::kSupportPressed) {
        if (!gods_bet::supportOpensConfirmation(chosenPlayer_ != nullptr, confirmationOpen())) return;
        confirmLayer_ = BetMessageLayer::create();
        confirmLayer_->setTag(kConfirmationTag);
        confirmLayer_->setLayerDelegate(this);
        confirmLayer_->setMessage(gods_bet::confirmationText(language_->getString("SHI_FOU_ZHI_CHI"),
                                                             chosenPlayer_->text("nickname"),
                                                             language_->getString("GUANG_JUN_JING_CAI")));
        addChild(confirmLayer_, kConfirmationZ);
    } else if (layerTag == SMDZBetTable::kLayerTag) {
        engine::Array* rows = betTable_->getData();
        auto* chosen = rows ? rows->atAs<Dictionary>(static_cast<std::size_t>(senderTag)) : nullptr;
        if (!chosen || senderTag < 0) return;
        chosenPlayer_ = chosen;
        const std::string title = gods_bet::contestantTitle(chosen);
        if (DropDownTopButn* head = betItem_->getbar()) setContestantTitle(head->gettitel(), title);
        setContestantTitle(betItem_->getCellTitel(), title);
        // A row can be pressed only while the list is showing, so the toggle closes it.
        setMenuState(!menuOpen_);
    } else {
        // Letting go of the popup first makes confirmationOpen() false, so support can be pressed
        // again even if no bet is sent.
        confirmLayer_ = nullptr;
        if (!chosenPlayer_) return;
        // The id is read now and captured by value, so the request does not depend on which record
        // chosenPlayer_ holds when it runs.
        const auto id = static_cast<int>(chosenPlayer_->u32("st_player_id"));
        oneRequest(betItem_->getbetButn(),
                   [id] { Module_St_mobile::getInstance()->sendStss_bet(engine::CocoData<int>::create(id)); });
    }
}

void SMDZScene::setMenuState(bool show) {
    engine::logf("setMenuState %d", show ? 1 : 0);
    // Records what was asked even when the list stays hidden; isPrepare_ alone decides whether an
    // open request becomes visible.
    menuOpen_ = show;
    if (isPrepare_) betTable_->setVisible(gods_bet::listVisible(isPrepare_, show));
    else betTable_->setVisible(false);  // a list that may not open is closed too
}

void SMDZScene::setContestantTitle(engine::Label* label, const std::string& title) {
    if (!label) return;
    // The full title is set first because shortening works on the text the label holds.
    label->setString(title);
    shortenLabelToWidth(label, kTitleWidth);
}

// Shared by a reply that says the player has bet and by the answer to a bet just sent. It only
// reveals the title label, so the text must be there already: showRaceBet writes it from the
// reply, and choosing a row writes it before a bet.
void SMDZScene::showBacked() {
    betItem_->canBet(false);
    if (DropDownTopButn* head = betItem_->getbar()) head->setVisible(false);
    if (engine::ControlButton* support = betItem_->getbetButn()) support->setVisible(false);
    if (engine::Label* title = betItem_->getCellTitel()) title->setVisible(true);
    if (engine::Label* state = betItem_->gettitel()) state->setVisible(true);
    // Cleared before the list is closed, so that no later toggle can show it again until a new
    // race-bet reply allows it.
    isPrepare_ = false;
    setMenuState(false);
}

void SMDZScene::stss_bet(Dictionary*) { showBacked(); }

void SMDZScene::get_stss_player_bet(Dictionary* reply) {
    if (!reply) return;
    // The results are added up before choosing the line: 120000 coins give the success line, while
    // an empty list or a sum of 0 gives the failure line.
    const std::int64_t won = gods_bet::winnings(reply->list("result"));
    if (won >= 1) upEndSuccess(won);
    else upEndFaile();
}
