/*
 * Runs a contest's betting page from the last get-bet reply. showBetState takes that reply,
 * rebuilds the stage rows, writes the status line, and stores the reply before the rows and the
 * contestant list are filled from it. Presses on rows and in the shared drop-down table come back
 * through layerActionDelegate, which files each choice under its row's tag and passes the choice
 * to betAction. The bet's answer arrives as a notification that is matched to a row only through
 * betRow_, and it leads to a new state request. A rebuild clears the choices, nowItem_ and betRow_
 * together, since all three refer to the old rows.
 */
#include "activity/contests/bet_pages/ActionBetScene.h"

#include "activity/contests/bet_pages/MySupportScene.h"
#include "activity/contests/bets/BetRules.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Notices.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Labels.h"
#include "widget/util/Lists.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr int kStatusFontSize = 36;
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kBackedColour = BetItem::kBackedColour;
constexpr engine::Color3 kNotBackedColour = BetItem::kNotBackedColour;
constexpr float kStatusBarY = 90, kStatusBarHeight = 108;
// 76 of 255, so the shade is about 30% opaque.
constexpr std::uint8_t kStatusBarOpacity = 76;
constexpr float kListDrop = 54 + 80;  // the list hangs this far below its row's origin

// The row number is part of the key, so bets on two rows are told apart.
std::string betKey(int row) { return rowKey("contest_bet", row); }
}  // namespace

// The base view comes first because the results button is hung on the bottom bar, which is fetched
// right after it.
void ActionBetScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (BottomBarLayer* bar = bottomBar())
        if (engine::ControlButton* results =
                createButn("", "font_WDZC.png", kResultsButtonTag, {635, kBottomBarHeight / 2},
                           ButtonHandler(this, &ActionBetScene::myZhiChiAction), {136, 40}, 45))
            bar->addChild(results, 2);
    // Replaces the header's false, so a derived page that needs another value must set it after
    // this initView has run.
    isTeamRace_ = true;
    setTitel("活动下注");

    betTable_ = SMDZBetTable::create();
    if (betTable_) {
        betTable_->setLayerDelegate(this);
        betTable_->setTag(kBetTableTag);
        betTable_->initTableView();
        // The cast to int drops any half pixel: with a width of 720 and a table 601 wide, 59.5
        // becomes 59.
        betTable_->setPositionX(
            static_cast<float>(static_cast<int>(visible.width / 2 - betTable_->contentSize().width / 2)));
        // One table serves all the rows; it stays hidden until a row's head is pressed.
        betTable_->setVisible(false);
        addChild(betTable_, 2);
    }

    auto* statusBar =
        engine::ColorLayer::create(engine::Color4(0, 0, 0, kStatusBarOpacity), visible.width, kStatusBarHeight);
    statusBar->setPosition(0, kStatusBarY);
    statusBar->setCascadeOpacity(false);  // the shade is see-through, the line on it is not
    addChild(statusBar, 1);
    if (auto* line = engine::Sprite::create("line_tabbar.png")) {
        // The line lies on the bar's top edge, at 90 + 108 = 198 in the scene, which is also the
        // height of the rows' node (kListY).
        line->setPosition(visible.width / 2, kStatusBarHeight);
        statusBar->addChild(line);
    }
    // Holds the status text alone, so that it can be emptied and refilled without touching the bar
    // or its line.
    stateNode_ = engine::Node::create();
    stateNode_->setPosition(0, kStatusBarHeight / 2);
    statusBar->addChild(stateNode_);
}

void ActionBetScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, notice::kBetServerWar, &ActionBetScene::bet_server_war);
}

// The base's sendBetState is empty; the request sent here is whatever the derived page overrides
// it with.
void ActionBetScene::loadSceneData() { sendBetState(); }

// Looks the step up among the ImmortalWay names, not those of contest_, so setting contest_ alone
// doesn't change this text; a page with other stage names has to override the method.
std::string ActionBetScene::getBiSaiName(std::uint8_t step) {
    const char* key = bet_pages::stageNameKey(bet_pages::Contest::ImmortalWay, step);
    return key ? language_->getString(key) : "";
}

void ActionBetScene::showBetState(Dictionary* reply) {
    // A reply is kept whole: the rows and 我的支持 read it later. Naming the contestants writes
    // into it, so the page keeps its own copy.
    engine::Ref<Dictionary> state(reply ? reply->copy() : Dictionary::create());
    curRaceStep_ = bets::stepOf(state, "cur_race_step");
    const std::vector<std::uint8_t> steps = bet_pages::rowSteps(contest_);
    creatBetListView(static_cast<int>(steps.size()));
    const std::string name = getBiSaiName(curRaceStep_);
    switch (bet_pages::statusOf(curRaceStep_)) {
        case bet_pages::Status::Running: upInBisai(language_->getString("ZHENG_ZAI_JIN_XING") + name); break;
        case bet_pages::Status::Over: upBiSaiJieShu(); break;
        // The time comes from saiChenData_, so the schedule must be set before a reply reaches
        // this case.
        case bet_pages::Status::Coming: upoutBisai(getBisaiTime(curRaceStep_), name); break;
        case bet_pages::Status::None:
            if (stateNode_) stateNode_->removeAllChildren();
            break;
    }
    // Must come before the loop and upCanBetTeamName: isBet looks for bets in server_war_bet_, and
    // the contestants are read from it too.
    setserver_war_bet(state);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (GoodActionBetItem* row = rowAt(static_cast<int>(i))) upBetItemState(steps[i], row);
    upCanBetTeamName();
}

void ActionBetScene::creatBetListView(int count) {
    // A new reply replaces the rows: whatever was chosen or pressed on the old ones is gone.
    if (listNode_) removeChild(listNode_);
    // An open list belongs to a row that is going away, and a pick from it would reach through
    // nowItem_, a plain pointer that doesn't keep the row alive. Closing the list and clearing the
    // pointer prevents that.
    hideList();
    nowItem_ = nullptr;
    setbet_playerData(nullptr);
    // A bet still out loses its row here: when its answer comes, rowAt(-1) gives null and the new
    // rows are left alone.
    betRow_ = -1;
    // A negative count is raised to 0 first, as -1 cast to size_t would ask for an enormous
    // vector.
    rowChoices_.assign(static_cast<std::size_t>(std::max(count, 0)), nullptr);

    listNode_ = engine::Node::create();
    listNode_->setPosition(0, kListY);
    addChild(listNode_);
    setitemviewList(engine::Array::create());
    const engine::Size visible = engine::Director::shared().visibleSize();
    int y = static_cast<int>(visible.height - 114 - 90 - kRowHeight);
    for (int i = 0; i < count; ++i) {
        GoodActionBetItem* row = GoodActionBetItem::create();
        if (!row) continue;
        // The step down comes before placing, and the start is already one row height down, so row
        // i sits i + 2 row heights below the visible height less 204, measured within listNode_.
        y -= static_cast<int>(kRowHeight);
        setBetItem(row, i);
        // The tag is the row's index, by which choices and bets find their slot in rowChoices_.
        row->setTag(i);
        row->setLayerDelegate(this);
        row->setPosition(0, static_cast<float>(y));
        listNode_->addChild(row);
        itemviewList_->add(row);
    }
}

// Gives null for a negative index, which bet_server_war relies on when betRow_ is -1. The test
// must precede the cast, since size_t has no negative values.
GoodActionBetItem* ActionBetScene::rowAt(int index) const {
    return itemviewList_ && index >= 0 ? itemviewList_->atAs<GoodActionBetItem>(static_cast<std::size_t>(index))
                                       : nullptr;
}

engine::Dictionary* ActionBetScene::choiceOfRow(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rowChoices_.size()) return nullptr;
    return rowChoices_[static_cast<std::size_t>(index)];
}

void ActionBetScene::setBetItem(GoodActionBetItem* row, int index) {
    const std::vector<const char*> names = bet_pages::rowNameKeys(contest_);
    if (row && row->gettext() && index >= 0 && static_cast<std::size_t>(index) < names.size())
        row->gettext()->setString(language_->getString(names[static_cast<std::size_t>(index)]));
}

std::string ActionBetScene::getmember_info(Dictionary* record) { return bet_pages::displayName(contest_, record); }

// Writes the display name into each record under "nickname", changing the page's own copy of the
// reply, then keeps the sorted result. The order of can_bet_players_ matters afterwards: a pick in
// the table is turned back into a record by its index there.
void ActionBetScene::upCanBetTeamName() {
    std::vector<Dictionary*> contestants =
        server_war_bet_ ? server_war_bet_->list(bet_pages::contestantList(contest_)) : std::vector<Dictionary*>{};
    for (Dictionary* record : contestants)
        if (record) record->set("nickname", engine::box(bet_pages::listName(contest_, record)));
    auto* sorted = engine::Array::create();
    for (Dictionary* record : sortingRoleList(contestants)) sorted->add(record);
    setcan_bet_players(sorted);
}

std::vector<Dictionary*> ActionBetScene::sortingRoleList(const std::vector<Dictionary*>& contestants) const {
    return bet_pages::byPower(contestants);
}

void ActionBetScene::upInBisai(const std::string& text) {
    if (!stateNode_) return;
    // The old text goes first, or the two status lines would be drawn over each other.
    stateNode_->removeAllChildren();
    engine::Label* label = getText(text, kRunningColour, kStatusFontSize);
    label->setPosition(360, 0);
    stateNode_->addChild(label);
}

void ActionBetScene::upBiSaiJieShu() {
    if (!stateNode_) return;
    stateNode_->removeAllChildren();
    engine::Label* label = getText(language_->getString("BI_SAI_JIE_SU"), kTimeColour, kStatusFontSize);
    label->setPosition(360, 0);
    stateNode_->addChild(label);
}

void ActionBetScene::upoutBisai(std::int64_t time, const std::string& name) {
    if (!stateNode_) return;
    stateNode_->removeAllChildren();
    // 今天, the time and 将进行 with the stage, side by side and centred as one line.
    engine::Node* line = labelRow({{language_->getString("JIN_TIAN"), kWhite},
                                   {bet_pages::clockText(time), kTimeColour},
                                   {language_->getString("JIANG_JIN_XING") + name, kWhite}},
                                  kStatusFontSize, RowAlign::Centre);
    line->setPosition(360, 0);
    stateNode_->addChild(line);
}

std::int64_t ActionBetScene::getBisaiTime(std::uint8_t step) const { return bet_pages::stageTime(saiChenData_, step); }

// More than a query: it also writes the row's labels. With a bet on the stage it shows the backed
// name and the supported mark; without one it shows the unsupported mark. Callers that want that
// mark hidden must hide it afterwards.
bool ActionBetScene::isBet(std::uint8_t step, BetItem* row) {
    if (!row) return false;
    const std::vector<Dictionary*> bets =
        server_war_bet_ ? server_war_bet_->list("result") : std::vector<Dictionary*>{};
    Dictionary* bet = bet_pages::betOnStage(bets, step);
    engine::Label* state = row->gettitel();
    if (bet) {
        if (engine::Label* name = row->getCellTitel()) {
            name->setString(getmember_info(bet));
            name->setVisible(true);
        }
        if (state) {
            state->setString(language_->getString("YI_ZHI_CHI"));
            state->setColor(kBackedColour);
            state->setVisible(true);
        }
        return true;
    }
    if (state) {
        state->setString(language_->getString("WEI_ZHI_CHI"));
        state->setColor(kNotBackedColour);
        state->setVisible(true);
    }
    return false;
}

// Sets up a row by its stage. A started stage loses its controls and only tells whether it was
// backed; an open one keeps them unless a bet is already placed; a later one gets a
// not-yet-started text on its head and can't be bet on.
void ActionBetScene::upBetItemState(std::uint8_t step, BetItem* row) {
    if (!row) return;
    auto show = [row](bool on) {
        if (row->getbar()) row->getbar()->setVisible(on);
        if (row->getbetButn()) row->getbetButn()->setVisible(on);
    };
    switch (bet_pages::rowState(contest_, step, curRaceStep_)) {
        case bet_pages::RowState::Started:
            show(false);
            isBet(step, row);
            break;
        case bet_pages::RowState::Open:
            if (isBet(step, row)) {
                show(false);
            } else {
                show(true);
                row->canBet(true);
                // isBet has just shown the unsupported mark, so it is hidden here, after the call,
                // while the controls are on show.
                if (row->gettitel()) row->gettitel()->setVisible(false);
            }
            break;
        case bet_pages::RowState::Later:
            if (row->getbar() && row->getbar()->gettitel())
                row->getbar()->gettitel()->setString(language_->getString("JCHD_bisai_weikaishi"));
            row->canBet(false);
            break;
    }
}

void ActionBetScene::hideList() {
    if (betTable_) betTable_->setVisible(false);
}

// Layer tag 0 stands for the rows, where the sender tag is the kind of press and the object is the
// row. The table has its own layer tag, and there the sender tag is the index of the picked
// contestant.
void ActionBetScene::layerActionDelegate(int layerTag, int senderTag, engine::Object* object) {
    if (layerTag == 0 && senderTag == BetItem::kDropDownPressed) {
        auto* row = dynamic_cast<GoodActionBetItem*>(object);
        if (!row || !betTable_) return;
        if (betTable_->isVisible()) {  // a press on any head closes an open list, and only that
            hideList();
            return;
        }
        // The row's y is counted within listNode_, which itself stands at 198, while the table is
        // a child of the scene. In scene coordinates the table's origin is therefore 198 + 134 =
        // 332 below the row's.
        betTable_->setPositionY(static_cast<float>(static_cast<int>(row->position().y - kListDrop)));
        betTable_->setVisible(true);
        betTable_->setData(can_bet_players_ ? can_bet_players_.get() : engine::Array::create());
        betTable_->tableReload();
        // A pick from the table carries only an index, so the row that opened the list is
        // remembered here.
        nowItem_ = row;
    } else if (layerTag == SMDZBetTable::kLayerTag) {
        hideList();
        auto* record = can_bet_players_ && senderTag >= 0
                           ? can_bet_players_->atAs<Dictionary>(static_cast<std::size_t>(senderTag))
                           : nullptr;
        if (!record || !nowItem_) return;
        setbet_playerData(record);
        const int index = nowItem_->tag();
        // The choice is filed under the row's tag, while bet_playerData_ holds just the latest
        // pick on whichever row. After A on row 0 and B on row 1, it holds B, yet slot 0 still
        // holds A.
        if (index >= 0 && static_cast<std::size_t>(index) < rowChoices_.size())
            rowChoices_[static_cast<std::size_t>(index)] = record;
        if (nowItem_->getbar())
            if (engine::Label* head = nowItem_->getbar()->gettitel()) {
                head->setString(bets::contestantTitle(record));
                // Shortening works on the text the label holds, so it has to follow setString.
                shortenLabelToWidth(head, bets::kHeadTitleWidth);
            }
    } else if (layerTag == 0 && senderTag == BetItem::kSupportPressed) {
        auto* row = dynamic_cast<GoodActionBetItem*>(object);
        if (!row) return;
        // nowItem_ may still point at the row whose list was opened last. It must be set before
        // betAction, which takes the tag and the button from it.
        nowItem_ = row;
        hideList();
        betAction(choiceOfRow(row->tag()));
    }
}

// Does nothing without a record, as when support is pressed before a contestant is chosen. The id
// is captured by value, so the request doesn't depend on the record living on.
void ActionBetScene::betAction(Dictionary* record) {
    if (!record || !nowItem_) return;
    const int row = nowItem_->tag();
    const std::uint32_t id = bet_pages::betId(contest_, record);
    engine::logf("contest bet: row %d, id %u", row, id);
    // betRow_ changes only if oneRequest returns true; otherwise a bet already out keeps its row.
    if (oneRequest(
            nowItem_->getbetButn(), [this, id] { sendBet(id); }, betKey(row)))
        betRow_ = row;
}

// The reply itself is not read: the row and the contestant come from betRow_. Both are fetched
// before it is reset, and the reset makes a second answer find no row.
void ActionBetScene::bet_server_war(Dictionary*) {
    GoodActionBetItem* row = rowAt(betRow_);
    Dictionary* backed = choiceOfRow(betRow_);
    betRow_ = -1;
    if (!row) return;  // no bet of this page is out: a late or repeated answer
    // The row is marked as backed at once, without waiting for the state reply that will rebuild
    // it.
    row->canBet(false);
    if (row->getbar()) row->getbar()->setVisible(false);
    if (row->getbetButn()) row->getbetButn()->setVisible(false);
    if (engine::Label* name = row->getCellTitel()) {
        name->setString(getmember_info(backed));
        name->setVisible(true);
    }
    if (engine::Label* state = row->gettitel()) {
        state->setString(language_->getString("YI_ZHI_CHI"));
        state->setColor(kBackedColour);
        state->setVisible(true);
    }
    // The server now holds the bet: ask again, so that the rows and 我的支持 show its state.
    sendBetState();
}

// Collects the bets into a new array, so the results page gets a list of its own rather than the
// stored reply. The step and the bets are handed over before the scene is pushed.
void ActionBetScene::myZhiChiAction(engine::Object*) {
    MySupportScene* results = MySupportScene::create();
    if (!results) return;
    results->setCurRaceStep(curRaceStep_);
    // Before the first reply there are no bets to show: an empty list.
    auto* bets = engine::Array::create();
    if (server_war_bet_)
        for (Dictionary* bet : server_war_bet_->list("result")) bets->add(bet);
    results->setResultData(bets, isTeamRace_);
    pushSenc(results, true);
}
