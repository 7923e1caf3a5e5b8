/*
 * Runs the arena page around one cooldown, whose length and end (cdTime_, cdEnd_) are read
 * together by cooldownRuns() and cooldownLeft(). Loading is a chain: the player's state fills the
 * counters and deadlines, updates the bar and asks for the opponents, and their list then goes
 * through setCDTime(), which marks the countdown row, reloads the table and schedules the end. A
 * challenge's answer starts the same chain again. Touches come in through cellActionL() for the
 * rows and layerActionDelegate() for the bar, and each paid request is sent only from the callback
 * given to showSpendMesg().
 */
#include "activity/contests/cross/arena/SMJJScene.h"

#include "activity/ActivityScenes.h"
#include "activity/contests/cross/arena/ArenaRules.h"
#include "activity/contests/cross/arena/SMJJCell.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Lists.h"

using engine::Dictionary;

namespace {
constexpr float kBarLayerY = 90;
constexpr float kRightButtonX = 644;
constexpr engine::Size kRightButtonSize{118, 86};
const char* const kCooldownTick = "arena_cooldown";
/// The bar's buttons and the cooldown's end send through these keys, one request at a time.
const char* const kBuyKey = "buy_stss_challenge_times";
const char* const kRefreshKey = "refresh_stss_challenge_list";
const char* const kClearKey = "clear_stss_cd_time";

// One key per opponent, so a challenge that is out switches off that row's button and no other.
// Sending and drawing must both build the key here, or the row would not find its own request.
std::string challengeKey(const Dictionary& record) { return rowKey("stss_challenge", record.u8("sequence_id")); }
}  // namespace

bool SMJJScene::init() {
    if (!TableViewScene::init()) return false;
    cdBegin_ = 0;
    // Starts as an empty record: without "st_player_id" in it, upitem_CD_timeButn() has no target
    // until a challenge is sent.
    tiaoZhanItem_ = Dictionary::create();
    setTitel(language_->getString("SHEN_MO_JING_JI"));
    setRightTitel(language_->getString("PAI_MING"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (engine::TableView* table = getTable()) {
        // The table sits above the bottom bar and the 216 high challenge bar, so it gives up their
        // height as well as kBarHeight. The cast drops any fraction of a unit.
        const float height = static_cast<float>(
            static_cast<int>(visible.height - kBarHeight - kBottomBarHeight - SMJJBttomLayer::kSize.height));
        table->setViewSize({visible.width, height});
        table->setPosition(0, kBottomBarHeight + SMJJBttomLayer::kSize.height);
    }
    bottomLayer_ = SMJJBttomLayer::create();
    if (!bottomLayer_) return false;
    bottomLayer_->setPosition(0, kBarLayerY);
    bottomLayer_->setLayerDelegate(this);
    addChild(bottomLayer_, 1);
    refreshIngot_ = 0;
    nextBuyIngot_ = 0;
    return true;
}

// The scheduled callback holds `this`, so it must not outlive the page.
SMJJScene::~SMJJScene() { engine::Scheduler::shared().unschedule(this, kCooldownTick); }

void SMJJScene::setRightTitel(const std::string& title) { retitleRightButton(title, kRightButtonX, kRightButtonSize); }

void SMJJScene::rightAction(engine::Object*) {
    if (BasicScene* ranking = createActivityScene(ActivityScene::SMJJRankingScene)) pushSenc(ranking, true);
}

// --- loading ------------------------------------------------------------------------------

void SMJJScene::addAllNotification() {
    TableViewScene::addAllNotification();
    engine::observe(this, "get_player_st_super_sport", &SMJJScene::get_player_st_super_sport);
    engine::observe(this, "clear_stss_cd_time", &SMJJScene::clear_stss_cd_time);
    engine::observe(this, "stss_challenge_list", &SMJJScene::stss_challenge_list);
    engine::observe(this, "stss_challenge", &SMJJScene::stss_challenge);
    engine::observe(this, "refresh_stss_challenge_list", &SMJJScene::refresh_stss_challenge_list);
    engine::observe(this, "buy_stss_challenge_times", &SMJJScene::buy_stss_challenge_times);
}

void SMJJScene::loadSceneData() { Module_St_mobile::getInstance()->sendGet_player_st_super_sport(); }

void SMJJScene::onEnter() {
    TableViewScene::onEnter();
    if (!getIsLoadSceneData()) return;
    // Back from the ranking: a cooldown that ran out meanwhile is over, and the rows count
    // what is left.
    if (cdTime_ >= 1 && cdEnd_.passed()) endCooldown();
    else tableReload();
}

// --- the rows -----------------------------------------------------------------------------

std::size_t SMJJScene::numberOfCellsInTableView(engine::TableView*) {
    return challengeList_ ? challengeList_->size() : 0;
}

engine::TableViewCell* SMJJScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // A reused row already has its delegate; only a new one needs it set.
    auto* cell = dynamic_cast<SMJJCell*>(table->dequeueCell());
    if (!cell) {
        cell = SMJJCell::create();
        if (!cell) return nullptr;
        cell->setActionDelegate(this);
    }
    Dictionary* record = challengeList_ ? arena::challengeRecord(challengeList_->atAs<Dictionary>(index)) : nullptr;
    if (!record) {
        // The look given here has no effect, since showRecord() returns on a null record before
        // reading it.
        cell->showRecord(nullptr, arena::RowLook::Challenged, Deadline(), false);
        return cell;
    }
    // Needs the marks of upitem_CD_timeButn() to be up to date: they tell the row that counts the
    // cooldown from those that merely wait for it.
    const arena::RowLook look =
        arena::rowLook(record->u8("is_challenge"), cooldownRuns(), record->number(arena::kCarriesCooldown) == 1);
    cell->showRecord(record, look, cdEnd_, requestIsOut(challengeKey(*record)));
    return cell;
}

// The target stays empty, rather than 0, when no opponent was challenged from this page, so
// markCooldownRow() can tell the two apart.
void SMJJScene::upitem_CD_timeButn() {
    std::optional<std::int64_t> target;
    if (tiaoZhanItem_ && tiaoZhanItem_->has("st_player_id")) target = tiaoZhanItem_->number("st_player_id");
    arena::markCooldownRow(challengeList_, target);
}

// The order matters: the rows read the deadline and the marks while they are drawn, so both are
// set before the reload. setCDTime(90) gives a deadline 90 seconds from now and schedules its end;
// setCDTime(0) leaves an empty deadline and removes the scheduled end.
void SMJJScene::setCDTime(int seconds) {
    cdTime_ = seconds;
    cdBegin_ = engine::Clock::shared().wallSeconds();
    cdEnd_ = seconds >= 1 ? Deadline::in(seconds) : Deadline();
    upitem_CD_timeButn();
    tableReload();
    scheduleCooldownEnd();
}

// The cooldown ends on the application's clock whether or not a row counts it: the page may
// have opened in a cooldown, or the challenged opponent may not be on the list any more.
void SMJJScene::scheduleCooldownEnd() {
    auto& scheduler = engine::Scheduler::shared();
    // Whatever was scheduled belongs to an earlier deadline; it goes even when no cooldown
    // follows.
    scheduler.unschedule(this, kCooldownTick);
    if (cdTime_ < 1) return;
    const std::int64_t left = cdEnd_.secondsLeft();
    // The last second counted is a partial one, so it is replaced by its milliseconds: with 5
    // seconds left and 300 ms to the next second, the delay is 4 + 0.3 = 4.3 seconds.
    const float delay =
        left <= 0 ? 0.0f
                  : static_cast<float>(left - 1) + static_cast<float>(cdEnd_.millisecondsToNextSecond()) / 1000.0f;
    // If the callback comes slightly before the deadline, it schedules itself again for the rest.
    // Once the deadline has passed, endCooldown() sets cdTime_ to 0, which stops the repetition.
    scheduler.scheduleOnce(this, kCooldownTick, delay, [this] {
        if (cdEnd_.passed()) endCooldown();
        else scheduleCooldownEnd();
    });
}

void SMJJScene::endCooldown() { setCDTime(0); }

// --- the buttons --------------------------------------------------------------------------

void SMJJScene::cellActionL(int tag, engine::Object* data) {
    auto* record = dynamic_cast<Dictionary*>(data);
    switch (tag) {
        case arena::kChallengeButton: {
            // The cooldown is checked again at the touch, whatever look the row was last drawn
            // with.
            if (!record || cooldownRuns()) return;
            engine::ControlButton* button = nullptr;
            if (engine::TableView* table = getTable()) {
                // Finds the button of the row showing this very record, compared by pointer;
                // returning false ends the walk at the first match. If no row shows it, the button
                // stays null and the request is held by its key alone.
                table->walk([&](engine::Node& n) {
                    auto* cell = dynamic_cast<SMJJCell*>(&n);
                    if (cell && cell->getData() == record) button = cell->gettiaozhan();
                    return button == nullptr;
                });
            }
            const int sequence = record->u8("sequence_id");
            oneRequest(
                button,
                [&] {
                    // Remembered as the request goes out, because stss_challenge() marks this
                    // record without reading anything from its message.
                    setTiaoZhanItem(record);
                    Module_St_mobile::getInstance()->sendStss_challenge(
                        engine::CocoData<unsigned char>::create(static_cast<unsigned char>(sequence)));
                },
                challengeKey(*record));
            break;
        }
        case arena::kCooldownButton: {
            // The price follows from the seconds left at the touch, not from the cooldown's full
            // length.
            const std::int64_t left = cooldownLeft();
            if (left <= 0) {
                // Nothing is left to pay for: the cooldown is over.
                endCooldown();
                break;
            }
            showSpendMesg(
                arena::clearCooldownPrice(left),
                [](engine::Object*) {
                    oneRequest(
                        nullptr, [] { Module_St_mobile::getInstance()->sendClear_stss_cd_time(); }, kClearKey);
                },
                nullptr);
            break;
        }
        case arena::kCountdownEnded:
            // The row's countdown and the scheduled end can both report the same end. Whichever
            // comes second finds cdTime_ at 0 and does nothing.
            if (cdTime_ >= 1 && cdEnd_.passed()) endCooldown();
            break;
        default: break;
    }
}

// The price is the one last received from the server. The button is looked up only when the
// callback runs, and the keys are those upBottom() checks before enabling the buttons.
void SMJJScene::layerActionDelegate(int, int type, engine::Object*) {
    switch (type) {
        case arena::kBuyButton:
            showSpendMesg(
                nextBuyIngot_,
                [this](engine::Object*) {
                    oneRequest(
                        bottomLayer_ ? bottomLayer_->getaddButn() : nullptr,
                        [] { Module_St_mobile::getInstance()->sendBuy_stss_challenge_times(); }, kBuyKey);
                },
                nullptr);
            break;
        case arena::kRefreshButton:
            showSpendMesg(
                refreshIngot_,
                [this](engine::Object*) {
                    oneRequest(
                        bottomLayer_ ? bottomLayer_->getrefreshButn() : nullptr,
                        [] { Module_St_mobile::getInstance()->sendRefresh_stss_challenge_list(); }, kRefreshKey);
                },
                nullptr);
            break;
        default: break;  // the free refresh's countdown ended: the server decides what it offers
    }
}

// --- the answers --------------------------------------------------------------------------

void SMJJScene::get_player_st_super_sport(Dictionary* reply) {
    if (!reply) return;
    remainTimes_ = reply->i16("remain_challenge_times");
    refreshIngot_ = reply->u8("refresh_ingot");
    nextBuyIngot_ = reply->i16("next_buy_ingot");
    // Set without setCDTime(), as the rows are redrawn when the list requested below arrives.
    cdTime_ = reply->i16("cd_time");
    refreshRemainTime_ = static_cast<int>(reply->u32("refresh_remian_time"));
    // Both countdowns count from now, when their seconds came.
    cdEnd_ = cdTime_ >= 1 ? Deadline::in(cdTime_) : Deadline();
    refreshEnd_ = refreshRemainTime_ > 0 ? Deadline::in(refreshRemainTime_) : Deadline();
    engine::logf("refresh_ingot --- %d", refreshIngot_);
    upBottom();
    Module_St_mobile::getInstance()->sendStss_challenge_list();
}

void SMJJScene::stss_challenge_list(Dictionary* reply) {
    // The new list must be in place before setCDTime(), which marks a row in it. With a "cd_time"
    // of 600 and a list arriving two seconds later, 598 is passed on.
    setchallenge_list(dictList2ArrayList(reply ? reply->dict("challenge_players") : nullptr));
    // The cooldown of the last state goes on with what is left of it.
    setCDTime(static_cast<int>(cooldownLeft()));
}

void SMJJScene::stss_challenge(Dictionary*) {
    // This is the record the touched row was showing, so the reload inside setCDTime() below
    // already draws it as challenged. The state requested next brings the server's own counters
    // and cooldown.
    if (tiaoZhanItem_) tiaoZhanItem_->set("is_challenge", engine::CCUChar::create(arena::kChallenged));
    Module_St_mobile::getInstance()->sendGet_player_st_super_sport();
    remainTimes_ = 0;
    cdTime_ = 0;
    setCDTime(0);
    upBottom();
}

void SMJJScene::clear_stss_cd_time(Dictionary* reply) {
    // A missing reply becomes -1, which no unsigned byte can hold, so it can't be mistaken for a
    // result the server sent. Results other than the two below change nothing and show no message.
    const int result = reply ? reply->u8("result") : -1;
    if (result == arena::kCleared) {
        userModel_->clearWillSpend();  // the spend of this request, booked by its success
        showMessage(language_->getString("CHENG_GONG"));
        setCDTime(0);
    } else if (result == arena::kNoIngots) {
        showMessage(language_->getString("message_content_INSUFFICIENT_INGOT"));
    }
}

void SMJJScene::refresh_stss_challenge_list(Dictionary* reply) {
    if (!reply) return;
    userModel_->clearWillSpend();
    // Read only when the refresh button is next touched, so the bar needs no update for it.
    refreshIngot_ = reply->u8("refresh_ingot");
    // The refresh was paid for: the new opponents come with the list.
    Module_St_mobile::getInstance()->sendStss_challenge_list();
}

void SMJJScene::buy_stss_challenge_times(Dictionary* reply) {
    if (!reply) return;
    userModel_->clearWillSpend();
    remainTimes_ = reply->i16("remain_challenge_times");
    nextBuyIngot_ = reply->u8("next_buy_ingot");
    upBottom();
}

// A button whose request is still out stays disabled, even when another answer updates the bar
// meanwhile.
void SMJJScene::upBottom() {
    if (!bottomLayer_) return;
    bottomLayer_->getaddButn()->setEnabled(!requestIsOut(kBuyKey));
    bottomLayer_->getrefreshButn()->setEnabled(!requestIsOut(kRefreshKey));
    // The free refresh counts from when its seconds came, not again from the whole of them.
    bottomLayer_->countDownTo(refreshEnd_);
    bottomLayer_->upTiaozhanTiems(remainTimes_);
}
