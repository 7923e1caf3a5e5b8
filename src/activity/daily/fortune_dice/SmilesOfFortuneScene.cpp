/*
 * Runs the fortune dice screen: panel presses become requests, and each reply updates the dice and
 * picks the next step of a batch or one-key run. send() notes in asked_ which answer is awaited
 * and starts a timer; a throw, reroll or collect reply counts only if takeAnswer() matches it. The
 * rules in namespace dice choose the next step and the visible buttons from phase_, the counts and
 * topResult_. A batch or run step that gets no answer ends through stepLost(). phase_ or
 * batchRunning_ must be set before a step is sent, because a send that fails ends the batch or run
 * within the same call.
 */
#include "activity/daily/fortune_dice/SmilesOfFortuneScene.h"

#include <cstdio>

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using dice::Phase;
using engine::Dictionary;

namespace {
constexpr const char* kTemplate = "rollcake";
// Every request of the dice goes under one key: while one is out no press sends another.
constexpr const char* kDiceKey = "fortune_dice";
// The wait for the answer to the step out: a batch's or a run's step has no button to wait for.
constexpr const char* kStepTimer = "dice_step";
// Of the 300 in kUnusedHeight, 186 lies below the scroll view and the other 114 above it: a
// visible height of 960 gives a view 660 high, from 186 to 846.
constexpr float kScrollTop = 186;
constexpr float kUnusedHeight = 300;  // the title bar, the bottom bar and the realm strip
constexpr float kOneKeyBoxY = 50;

Module_Mobile* mobile() { return Module_Mobile::getInstance(); }
}  // namespace

// Fails when the base, the scroll view or the panel cannot be made, so the other methods use
// scroll_, content_ and panel_ unchecked. The check box and the realm strip are optional and are
// tested before use. showButtons() and upsit() come last because they need the panel and the
// scroll content in place.
bool SmilesOfFortuneScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(std::string(language_->getString("JXGZ_titel")));
    hideTopButn(UI_NODE_HOME);
    const engine::Size visible = engine::Director::shared().visibleSize();

    scroll_ = engine::ScrollView::create(engine::Size(visible.width, visible.height - kUnusedHeight));
    if (!scroll_) return false;
    scroll_->setDirection(engine::ScrollDirection::Vertical);
    scroll_->setPosition(0, kScrollTop);
    addChild(scroll_, 1);
    content_ = scroll_->container();
    content_->setAnchorPoint({0, 0});

    panel_ = HallSmilesOfFortuneTop::create();
    if (!panel_) return false;
    panel_->setLayerDelegate(this);
    content_->addChild(panel_);
    oneKeyBox_ = CheckBoxWithText::create();
    if (oneKeyBox_) {
        oneKeyBox_->setTitel(language_->getString("JXGZ_yi_jian_touzhi"));
        content_->addChild(oneKeyBox_, 1);
    }

    realmStrip_ = PetProgressBarView::create();
    if (realmStrip_) {
        realmStrip_->setAnchorPoint({0, 0});
        realmStrip_->setPosition(0, 90);
        addChild(realmStrip_, 1);
    }
    showButtons();
    upsit();
    return true;
}

void SmilesOfFortuneScene::initView() {
    HasBottomBaeScene::initView();
    BottomBarLayer* bar = bottomBar();
    if (!bar) return;
    // The icon and the label get no position here: upRealm() finds them by tag and places them
    // once a reply gives the number, since its width decides where both stand.
    if (auto* icon = engine::Sprite::create("icon_JJD.png")) bar->addChild(icon, 2, kRealmIconTag);
    engine::Label* points = getText("0", {255, 255, 0}, look::kTitleSize);
    bar->addChild(points, 2, kRealmLabelTag);
}

void SmilesOfFortuneScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "roll_cake_state", &SmilesOfFortuneScene::roll_cake_state);
    engine::observe(this, "roll_cake_count", &SmilesOfFortuneScene::roll_cake_count);
    engine::observe(this, "reroll", &SmilesOfFortuneScene::reroll);
    // "roll" is posted only for result 6, and every other code arrives as "roll_refused", so
    // roll() checks no result. "reroll" is posted whatever the result, so reroll() has to check
    // it.
    engine::observe(this, "roll", &SmilesOfFortuneScene::roll);
    engine::observe(this, "roll_cake_award", &SmilesOfFortuneScene::roll_cake_award);
    engine::observe(this, "player_state_point_info", &SmilesOfFortuneScene::player_state_point_info);
    // A refused throw: a one-key run cannot go on without it.
    centre.observe(this, "roll_refused", [this](engine::Object*) {
        if (!takeAnswer(Asked::Roll)) return;
        if (oneKey_ && phase_ == Phase::Running) endRun();
    });
    // A lost link answers nothing: a batch or a run under way ends where it stands.
    centre.observe(this, link_notice::kLinkLost, [this](engine::Object*) { stepLost(true); });
}

// The opening waits for the template once; a template of another type asks nothing again.
void SmilesOfFortuneScene::loadSceneData() {
    whenTemplatesStored({kTemplate}, [this] { sendOpening(); });
}

void SmilesOfFortuneScene::getTemplateSuccess(TemplateData*) {}

// Only the count reply carries the free rerolls, and only the state reply the reroll price and the
// realm level. Both handlers refresh the buttons, so the two replies may come in either order.
void SmilesOfFortuneScene::sendOpening() {
    mobile()->sendGet_roll_cake_count();
    askState();
}

void SmilesOfFortuneScene::askState() {
    stateAsked_ = true;
    mobile()->sendGet_roll_cake_state();
}

// Steps of a batch or a run are sent without a button and so bypass oneRequest() and its key; the
// two flags cover them, as well as the short gap between two rerolls of a batch when no request is
// out.
bool SmilesOfFortuneScene::pressesIgnored() const {
    return batchRunning_ || phase_ == Phase::Running || requestIsOut(kDiceKey);
}

void SmilesOfFortuneScene::send(Asked what, engine::ControlButton* button) {
    const auto request = [what] {
        switch (what) {
            case Asked::Roll: mobile()->sendRoll(); break;
            case Asked::Reroll: mobile()->sendReroll(); break;
            case Asked::Collect: mobile()->sendGet_roll_cake_award(); break;
            case Asked::Nothing: break;
        }
    };
    PINetwork* link = PINetwork::getInstance();
    // The count of sent requests is compared before and after, which tells whether the request
    // really left, whichever of the two ways below was taken.
    const std::uint64_t before = link->sentCount();
    if (button) oneRequest(button, request, kDiceKey);
    else request();
    // Without a link nothing went out, and no reply is waited for.
    asked_ = link->sentCount() != before ? what : Asked::Nothing;
    auto& scheduler = engine::Scheduler::shared();
    // The previous step's timer goes first, or it could fire during this step and end a batch or
    // run that is still being answered.
    scheduler.unschedule(this, kStepTimer);
    if (asked_ != Asked::Nothing)
        scheduler.scheduleOnce(this, kStepTimer, kRequestTimeoutSeconds, [this] { stepLost(false); });
    else if (!button) stepLost(false);  // a step of a batch or a run that could not go out
}

// Clearing asked_ makes a repeated reply fail the match, so it cannot count a throw or advance a
// run twice. A reply that does not match leaves the timer running for the one still awaited.
bool SmilesOfFortuneScene::takeAnswer(Asked what) {
    if (asked_ != what) return false;
    asked_ = Asked::Nothing;
    engine::Scheduler::shared().unschedule(this, kStepTimer);
    return true;
}

void SmilesOfFortuneScene::stepLost(bool linkLost) {
    const bool running = oneKey_ && phase_ == Phase::Running;
    // For a plain press asked_ is left as it is, so an answer that comes after the timeout is
    // still taken.
    if (!running && !batchRunning_) return;  // a press's button comes back by itself
    asked_ = Asked::Nothing;
    engine::Scheduler::shared().unschedule(this, kStepTimer);
    if (batchRunning_) {
        endBatch();
        hideStart();  // the throw stays, with its last dice
    } else {
        // With the link lost there is nobody to ask, so the run just returns to the idle buttons;
        // otherwise the server is asked where the dice stand.
        endRun(!linkLost);
    }
}

void SmilesOfFortuneScene::sendBatchReroll() {
    PINetwork* link = PINetwork::getInstance();
    const std::uint64_t before = link->sentCount();
    send(Asked::Reroll, nullptr);
    // The batch was confirmed as a whole: each paid reroll in it carries its own price.
    if (freeRerolls_ <= 0)
        if (const std::optional<SentRequest> sent = link->sentAfter(before))
            userModel_->confirmSpend(-rerollIngot_, sent->serial);
}

void SmilesOfFortuneScene::layerActionDelegate(int, int senderTag, engine::Object*) {
    if (pressesIgnored()) return;
    switch (senderTag) {
        case HallSmilesOfFortuneTop::kThrow:
            if (phase_ != Phase::Idle || throwCount_ == 0) return;
            resultList_.clear();
            // The check box is read once, at the press, so changing it later does not affect the
            // run under way.
            oneKey_ = oneKeyBox_ && oneKeyBox_->getradio() && oneKeyBox_->getradio()->getSelect();
            if (oneKey_) {
                // Running is set before the request goes out: roll() then adds to the list instead
                // of replacing its entry, and stepLost() recognises the run if the send fails.
                phase_ = Phase::Running;
                panel_->upResultList(resultList_, 0);
                showButtons();
                upsit();
            }
            send(Asked::Roll, oneKey_ ? nullptr : panel_->getthrowButn());
            break;
        case HallSmilesOfFortuneTop::kCollect:
            // Each throw of the run was already collected on the way, so this press sends no
            // collect request; it clears the list and returns to idle.
            if (phase_ == Phase::Summary) {
                resultList_.clear();
                panel_->upResultList(resultList_, 0);
                showStart();
                upsit();
            } else if (phase_ == Phase::Thrown) {
                send(Asked::Collect, panel_->getsouerButn());
            }
            break;
        case HallSmilesOfFortuneTop::kFree:
            if (phase_ == Phase::Thrown && !topResult_ && freeRerolls_ != 0) send(Asked::Reroll, panel_->getfreeButn());
            break;
        case HallSmilesOfFortuneTop::kPaid:
            if (phase_ != Phase::Thrown || topResult_) return;
            showSpendMesg(
                rerollIngot_,
                [this](engine::Object*) {
                    // Checked again at the confirmation, because a reply may have changed the
                    // state while the dialog was open.
                    if (!pressesIgnored() && phase_ == Phase::Thrown) send(Asked::Reroll, panel_->getinverseDaysButn());
                },
                nullptr);
            break;
        case HallSmilesOfFortuneTop::kBatch:
            if (phase_ != Phase::Thrown || topResult_) return;
            // The first reroll of the batch carries the spend the confirmation holds.
            showSpendMesg(
                language_->getString("JXGZ_ti_shi_1"),
                [this](engine::Object*) {
                    if (!pressesIgnored() && phase_ == Phase::Thrown && !topResult_) startPiliang();
                },
                nullptr, freeRerolls_ > 0 ? 0 : rerollIngot_);
            break;
        default: break;
    }
}

// The first reroll goes through send() and not sendBatchReroll(), because the confirmation already
// holds its spend; a second one booked here would count it twice. Each answer lowers batchLeft_,
// from 10 to 9 after the first and to 0 after the tenth, which ends the batch.
void SmilesOfFortuneScene::startPiliang() {
    batchRunning_ = true;
    batchLeft_ = dice::kBatchRerolls;
    send(Asked::Reroll, nullptr);
}

// Leaves phase_ and the buttons alone; the callers follow with hideStart(), which puts the screen
// back at the waiting throw.
void SmilesOfFortuneScene::endBatch() {
    batchLeft_ = 0;
    batchRunning_ = false;
    engine::post("hideWaiting");
}

// --- replies ------------------------------------------------------------------------------------

void SmilesOfFortuneScene::roll_cake_count(Dictionary* reply) {
    if (!reply) return;
    throwCount_ = reply->u8("count");
    freeRerolls_ = reply->u8("free_chang_luck_times");
    panel_->upTadyThrowTimes(throwCount_);
    panel_->upfree_chang_luck_times(freeRerolls_);
    showButtons();
}

void SmilesOfFortuneScene::roll_cake_state(Dictionary* reply) {
    // Only the state the screen asked for: a late or repeated one changes nothing mid-run.
    if (!reply || !stateAsked_ || phase_ == Phase::Running || batchRunning_) return;
    stateAsked_ = false;
    throwCount_ = reply->u8("count");
    rerollIngot_ = static_cast<int>(reply->u32("reroll_ingot"));
    // The waiting throw's bonus is that of the realm level the same reply names.
    stateLevel_ = reply->u32("state_point_level");
    const int result = reply->u8("result");
    if (result == 83) {
        showStart();
    } else if (result == 84) {
        const dice::Faces faces = dice::facesOf(reply);
        topResult_ = dice::isTopResult(faces);
        // Emptied first so that the waiting throw becomes the single entry, whatever an earlier
        // run or throw left in the list.
        resultList_.clear();
        analysisType(reply, false);
        panel_->upShowList({faces.begin(), faces.end()});
        hideStart();
    }
    panel_->upTadyThrowTimes(throwCount_);
    showButtons();
    upRealm(reply);
}

void SmilesOfFortuneScene::roll(Dictionary* reply) {
    if (!reply || !takeAnswer(Asked::Roll)) return;
    rerollIngot_ = static_cast<int>(reply->u32("reroll_ingot"));
    // This reply's own count is not read, so the throws left are lowered here: 3 becomes 2.
    // roll_cake_award() relies on this number to decide whether a run goes on.
    if (throwCount_ > 0) --throwCount_;
    panel_->upTadyThrowTimes(throwCount_);
    const dice::Faces faces = dice::facesOf(reply);
    topResult_ = dice::isTopResult(faces);
    if (oneKey_ && phase_ == Phase::Running) {
        analysisType(reply, false);
        engine::post("hideWaiting");
        send(dice::runAfterThrow(topResult_, freeRerolls_) == dice::Next::Reroll ? Asked::Reroll : Asked::Collect,
             nullptr);
        // Nothing may follow the send: if the step could not go out, stepLost() has already ended
        // the run and cleared the list.
        return;
    }
    analysisType(reply, false);
    panel_->upShowList({faces.begin(), faces.end()});
    hideStart();
}

void SmilesOfFortuneScene::reroll(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    const bool running = oneKey_ && phase_ == Phase::Running;
    if (!takeAnswer(Asked::Reroll)) return;  // late or repeated (its processor booked any spend)
    if (!running)
        if (const char* key = dice::rerollResultText(result)) showMessage(std::string(language_->getString(key)));
    // A refused reroll leaves the throw, its dice and the reroll counts as they were.
    const bool accepted = dice::rerollAccepted(result);
    const dice::Faces faces = dice::facesOf(reply);
    if (accepted) {
        topResult_ = dice::isTopResult(faces);
        freeRerolls_ = reply->u8("can_free");
        rerollIngot_ = static_cast<int>(reply->u32("reroll_ingot"));
        panel_->upfree_chang_luck_times(freeRerolls_);
    }
    if (running) {
        // A refused reroll leaves the entry of the throw untouched, and the step below then
        // collects that throw.
        if (accepted) analysisType(reply, true);
        send(dice::runAfterReroll(result, topResult_, freeRerolls_) == dice::Next::Reroll ? Asked::Reroll
                                                                                          : Asked::Collect,
             nullptr);
        return;
    }
    if (accepted) {
        analysisType(reply, false);
        panel_->upShowList({faces.begin(), faces.end()});
    }
    if (batchRunning_) {
        --batchLeft_;
        if (dice::batchAfterReroll(result, topResult_, batchLeft_) == dice::Next::Reroll) {
            hideStart();
            // Sent once this reply is done with: a spend held while it is handled would go
            // with it, since every reroll answers under the same action.
            engine::Scheduler::shared().scheduleOnce(this, "batch_reroll", 0, [this] {
                // The batch may have ended between the reply and this call, for instance through a
                // lost link, and then no further reroll may go out.
                if (batchRunning_) sendBatchReroll();
            });
            return;
        }
        endBatch();
        hideStart();
        return;
    }
    hideStart();
    engine::post("hideWaiting");
}

void SmilesOfFortuneScene::roll_cake_award(Dictionary* reply) {
    if (!reply || !takeAnswer(Asked::Collect)) return;
    const int result = reply->u8("result");
    const bool running = oneKey_ && phase_ == Phase::Running;
    if (result == 83) showMessage(std::string(language_->getString("JXGZ_NO_RECORD")));
    if (!running) {
        if (result == dice::kSuccess) showMessage(std::string(language_->getString("JXGZ_shou_qu_chenggong")));
        else if (result == 75 || result == 83) showMessage(std::string(language_->getString("JXGZ_FAILURE")));
        // After a refused collect the phase stays Thrown, so the collect button remains and can be
        // pressed again.
        if (result == dice::kSuccess) showStart();
        return;
    }
    // throwCount_ was already lowered by roll(), so it holds the throws still to come: a run
    // started with 3 finds 2 after its first collect and throws again, and finds 0 after the third
    // and shows the summary.
    switch (dice::runAfterCollect(result, throwCount_)) {
        case dice::Next::Throw: send(Asked::Roll, nullptr); break;
        case dice::Next::Summary: showPiLiangAward(); break;
        default: endRun(); break;
    }
}

void SmilesOfFortuneScene::player_state_point_info(Dictionary* reply) {
    if (reply) upRealm(reply);
}

// --- the states -----------------------------------------------------------------------------------

void SmilesOfFortuneScene::endRun(bool askAgain) {
    // A run that cannot go on asks where the dice stand, back to Idle or Thrown.
    oneKey_ = false;
    // The phase leaves Running before the state is asked for, since roll_cake_state() drops a
    // reply that arrives during a run.
    phase_ = Phase::Idle;
    resultList_.clear();
    panel_->upResultList(resultList_, 0);
    showButtons();
    upsit();
    if (askAgain) askState();
}

// The buttons follow from these four fields alone, so code that changes one of them must call this
// afterwards or the panel shows stale buttons.
void SmilesOfFortuneScene::showButtons() {
    panel_->showButtons(dice::buttonsFor(phase_, throwCount_, freeRerolls_, topResult_));
}

void SmilesOfFortuneScene::showStart() {
    phase_ = Phase::Idle;
    showButtons();
    // A collect may have changed the realm points, so they are asked for on each return to idle;
    // the reply also refreshes the level used for the next bonus.
    mobile()->sendGet_player_state_point_info();
}

void SmilesOfFortuneScene::hideStart() {
    if (phase_ != Phase::Running) phase_ = Phase::Thrown;
    showButtons();
}

void SmilesOfFortuneScene::showSouer() {
    phase_ = Phase::Summary;
    showButtons();
}

void SmilesOfFortuneScene::showPiLiangAward() {
    // The totals are summed before they are inserted, so they do not count themselves. Three
    // throws give four entries, with the totals first.
    resultList_.insert(resultList_.begin(), dice::totals(resultList_));
    panel_->upResultList(resultList_, 1);
    showSouer();
    upsit();
}

// Builds the entry of one throw from the faces and the prize "type" of the reply. During a run the
// list grows by one entry per throw and the panel is not touched until the summary; otherwise the
// list keeps a single entry, which is shown at once. stateLevel_ must be up to date before the
// call, as the bonus depends on it.
void SmilesOfFortuneScene::analysisType(Dictionary* reply, bool append) {
    const dice::Faces faces = dice::facesOf(reply);
    TemplateData* cake = storedTemplate(kTemplate);
    const Json::Value none;
    const Json::Value& document = cake ? cake->getJson() : none;
    const int bonusId = dice::fortuneBonusId(faces, stateLevel_);
    std::optional<dice::CakeRow> bonus = bonusId ? dice::cakeRow(document, bonusId) : std::nullopt;
    const dice::Entry entry = dice::fortuneEntry(bonus, dice::cakeRow(document, reply->u8("type")));
    if (phase_ == Phase::Running) {
        // Despite its name, append overwrites the last entry: a reroll changes the throw already
        // listed, so one throw with two rerolls still counts once in the totals.
        if (append && !resultList_.empty()) resultList_.back() = entry;
        else resultList_.push_back(entry);
        return;
    }
    if (resultList_.empty()) resultList_.push_back(entry);
    else resultList_.front() = entry;
    panel_->upResultList(resultList_, 0);
    upsit();
}

void SmilesOfFortuneScene::upRealm(Dictionary* reply) {
    const std::uint32_t points = reply->u32("state_point");
    const std::uint32_t total = reply->u32("total_state_point");
    stateLevel_ = reply->u32("state_point_level");
    const float w = engine::Director::shared().visibleSize().width;
    if (BottomBarLayer* bar = bottomBar()) {
        auto* label = bar->childByTag<engine::Label>(kRealmLabelTag);
        auto* icon = bar->getChildByTag(kRealmIconTag);
        const float y = kBottomBarHeight / 2;
        if (label) {
            label->setString(std::to_string(points));
            const float half = label->contentSize().width / 2;
            // The right edge of the number stays 17 from the screen edge however long it grows. At
            // width 640 a label 40 wide stands at 603, and an icon 30 wide at 563, which leaves a
            // gap of 5 between them.
            label->setPosition(w - 17 - half, y);
            if (icon) icon->setPosition(label->position().x - icon->contentSize().width / 2 - 5 - half, y);
        }
        bar->upLeftValue(std::string(language_->getString("JXGZ_JJDJ")) + std::to_string(stateLevel_) +
                         language_->getString("zahi_xian_tao_xiao_leve1"));
    }
    if (realmStrip_ && realmStrip_->getprogress()) {
        char text[160];
        // The strip shows experience, ten times the points: 250 of 400 points read 2500/4000. The
        // product is taken in 64 bits because ten times a large 32-bit count would overflow.
        std::snprintf(text, sizeof text, "%s  %lld/%lld", language_->getString("JXGZ_JJJY"), 10LL * points,
                      10LL * total);
        ProgressBarLayer* bar = realmStrip_->getprogress();
        if (bar->gettext()) bar->gettext()->setString(text);
        bar->upProgressBar(10.0f * static_cast<float>(total), 10.0f * static_cast<float>(points));
    }
}

// Lays the content out again after the result list may have changed the panel's height, so it has
// to run after upResultList().
void SmilesOfFortuneScene::upsit() {
    panel_->setPosition(0, 0);
    const engine::Size size = panel_->contentSize();
    if (oneKeyBox_) {
        const float captionWidth = oneKeyBox_->caption() ? oneKeyBox_->caption()->contentSize().width : 0;
        oneKeyBox_->setPosition(static_cast<float>(static_cast<int>((size.width - 60 - captionWidth) / 2)),
                                kOneKeyBoxY);
    }
    content_->setContentSize(size);
    scroll_->setContentSize(size);
    const float viewHeight = scroll_->viewSize().height;
    // Scrolls to the top of the panel: a panel 900 high in a view of 660 gets the offset -240. A
    // shorter panel gets a positive offset, which keeps it at the top of the view as well.
    scroll_->setContentOffset({0, static_cast<float>(static_cast<int>(-(size.height - viewHeight)))});
}
