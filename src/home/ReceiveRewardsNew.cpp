/*
 * Loads, lists and collects the player's rewards. requestLists asks for two lists, and the gift
 * answer asks for three more; the answers become records that initList turns into rows, replacing
 * those of the same source, before upSit lays the page out. A tap arrives in layerActionDelegate
 * and a one-key run steps through collectNext, and both collect gifts with oneKeyGetGift. current_
 * ties a request to its answer, skipped_ and runHadRefusal_ describe the run that oneKey_ marks as
 * active, and paidDouble_ marks a row whose doubling was confirmed. A row must be cleared from
 * these before it is forgotten.
 */
#include "home/ReceiveRewardsNew.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "home/RewardRules.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {

constexpr const char* kGiftTemplate = "supergift";
constexpr const char* kGiftTypeTemplate = "super_gift_type";
// Key of the timeout that runs while a collection is unanswered. It differs from kCollectNext so
// that cancelling the timeout leaves a scheduled next step in place.
const std::string kCollectWait = "collect-wait";
const std::string kCollectNext = "collect-next";

std::string lookUp(const char* key) { return LanguageManage::getInstance()->getString(key); }

/// The record of a list element: wrapped under its name, or the element's own fields.
Dictionary* recordOf(Dictionary* element, const char* name) {
    if (!element) return nullptr;
    Dictionary* wrapped = element->dict(name);
    return wrapped ? wrapped : element;
}

}  // namespace

bool ReceiveRewardsNew::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("ling_qu_JL_titel"));
    if (!hasTemplateData(kGiftTypeTemplate)) requestTemplateData(kGiftTypeTemplate);
    if (!hasTemplateData(kGiftTemplate)) requestTemplateData(kGiftTemplate);
    // Has to exist before the first answer arrives, since initList, upSit and the row searches use
    // the list without a null check.
    setitemList(engine::Array::create());
    hideTopButn(UI_NODE_HOME);

    const engine::Size visible = engine::Director::shared().visibleSize();
    // The 90 matches the scroll view's y below. At a visible height of 1280 the view is 1280 - 114
    // - 90 = 1076 high and reaches from 90 to 1166, which leaves 114 free above it.
    const engine::Size view(visible.width, visible.height - 114 - 90);
    scroll_ = engine::ScrollView::create(view);
    scroll_->setDirection(engine::ScrollDirection::Vertical);
    scroll_->setPosition(0, 90);
    scroll_->setContentOffset({0, 0});
    addChild(scroll_);
    auto* container = engine::Node::create();
    container->setContentSize(view);
    container->setAnchorPoint({0, 0});
    scroll_->setContainer(container);
    container_ = container;

    // Created here but not attached: upSit adds it to the container while there is a gift row to
    // collect.
    setoneKeyGet(createButn(language_->getString("button_yi_jian_LQ"), "btn_normal_2.png", kOneKeyTag, {360, 130},
                            ButtonHandler(this, &ReceiveRewardsNew::action), engine::Rect(19, 0, 1, 1), {200, 86},
                            {255, 255, 255}, 36));
    oneKey_ = false;
    return true;
}

ReceiveRewardsNew::~ReceiveRewardsNew() {
    // The scheduled callbacks capture this, so they must be gone before the page is.
    engine::Scheduler::shared().unscheduleAll(this);
    setitemList(nullptr);
    setoneKeyGet(nullptr);
}

void ReceiveRewardsNew::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "get_player_gift_all_info", &ReceiveRewardsNew::get_player_gift_all_info);
    engine::observe(this, "game_function_end_gift", &ReceiveRewardsNew::game_function_end_gift);
    engine::observe(this, "is_player_get_xian_ling_gift", &ReceiveRewardsNew::is_player_get_xian_ling_gift);
    engine::observe(this, "is_can_get_camp_salary_new", &ReceiveRewardsNew::is_can_get_camp_salary_new);
    engine::observe(this, "get_stone_new", &ReceiveRewardsNew::get_stone_new);
    // These three answers each belong to one fixed gift id, so the row can be found even when it
    // is not the current one. new_action_success is passed on as id 0, which giftCollected takes
    // to mean the super gift being collected.
    centre.observe(this, "get_player_camp_salary", [this](engine::Object*) { giftCollected(rewards::kSalaryId); });
    centre.observe(this, "get_day_stone", [this](engine::Object*) { giftCollected(rewards::kDayStoneId); });
    centre.observe(this, "player_get_xian_ling_gift", [this](engine::Object*) { giftCollected(rewards::kXianLingId); });
    centre.observe(this, "new_action_success", [this](engine::Object*) { giftCollected(0); });
    centre.observe(this, "new_action_fail", [this](engine::Object*) { collectionRefused(); });
    centre.observe(this, "nothing_tip", [this](engine::Object* o) { new_action_tip(o); });
    engine::observe(this, "get_game_function_end_gift", &ReceiveRewardsNew::get_game_function_end_gift);
    engine::observe(this, "end_gift_random_award", &ReceiveRewardsNew::end_gift_random_award);
}

// --- loading --------------------------------------------------------------------------

void ReceiveRewardsNew::loadSceneData() {
    // The lists are asked for once, as soon as the gift names are there.
    whenTemplatesStored({kGiftTemplate}, [this] { requestLists(); });
}

void ReceiveRewardsNew::requestLists() {
    if (listsRequested_) return;
    listsRequested_ = true;
    // Only two of the five sources are asked for here; get_player_gift_all_info sends the other
    // three requests once its own answer is in.
    Module_Mobile::getInstance()->sendGame_function_end_gift();
    Module_Mobile::getInstance()->sendGet_player_gift_all_info();
}

// --- rows -----------------------------------------------------------------------------

void ReceiveRewardsNew::initList(Dictionary* list, Source source) {
    // A new answer replaces the rows of the earlier one.
    for (std::size_t i = itemList_->size(); i-- > 0;) {
        // Walks backwards so that removing a row does not shift the ones still to be visited. The
        // row is taken out of current_, paidDouble_ and skipped_ first, so no later answer or run
        // step works on a row that has left the list.
        auto* row = itemList_->atAs<ReceiveRewardsItem>(i);
        if (row && row->source() == source) {
            if (row == current_) current_ = nullptr;
            if (row == paidDouble_) paidDouble_ = nullptr;
            skipped_.erase(row);
            itemList_->removeAt(i);
        }
    }
    if (list) {
        for (std::size_t i = 0;; ++i) {
            // The elements are keyed "0", "1", "2" and so on, and the first gap ends the list:
            // with keys 0, 1 and 3 only two rows are made.
            Dictionary* element = list->dict(std::to_string(i));
            if (!element) break;
            auto* row = ReceiveRewardsItem::create();
            row->setLayerDelegate(this);
            row->setLayerId(kRowLayerId);
            row->setSource(source);
            row->initItem(recordOf(element, "player_gift_info"));
            itemList_->add(row);
        }
    }
    // Runs for an empty or null list too, so that the rows removed above also leave the screen.
    upSit();
}

void ReceiveRewardsNew::upSit() {
    // Rebuilds the container from scratch. The rows live on in itemList_ and the one-key button in
    // its own member, so both can be attached again below.
    container_->removeAllChildren();
    const int n = static_cast<int>(itemList_->size());
    const float height = rewards::listHeight(n);
    container_->setContentSize({container_->contentSize().width, height});
    scroll_->setContentSize({container_->contentSize().width, height});
    bool collectable = false;
    for (int i = 0; i < n; ++i) {
        auto* row = itemList_->atAs<ReceiveRewardsItem>(static_cast<std::size_t>(i));
        row->setPosition(0, rewards::rowY(i, n));
        container_->addChild(row);
        // One gift row is enough to show the one-key button. End gifts do not count, because a run
        // never collects them.
        collectable = collectable || row->kind() == rewards::kGiftRow;
    }
    if (n > 0 && collectable) {
        if (!oneKeyGet_->parent()) container_->addChild(oneKeyGet_);
    } else {
        oneKeyGet_->removeFromParent();
    }
    // Scrolls to the top of the list. The container's origin is its bottom edge, so it is moved
    // down by the part that does not fit: height 1000 in a view of 700 gives an offset of -300.
    scroll_->setContentOffset({0, -(height - scroll_->viewSize().height)});
}

void ReceiveRewardsNew::tryShowNoinfo() {
    if (itemList_->empty()) showNoInfo(true, language_->getString("ling_qu_JL_no_info"));
    else showNoInfo(false);
}

ReceiveRewardsItem* ReceiveRewardsNew::getNextReward() const {
    // Takes the first gift row in list order that the run has not given up on. Rows in skipped_
    // must be left out, or collectNext would be handed the same refused row without end.
    for (const auto& object : *itemList_) {
        auto* row = dynamic_cast<ReceiveRewardsItem*>(object.get());
        if (row && row->kind() == rewards::kGiftRow && !skipped_.count(row)) return row;
    }
    return nullptr;
}

bool ReceiveRewardsNew::listed(const ReceiveRewardsItem* row) const {
    // Compares addresses and never reads the row, so it can also be asked about a row that has
    // since left the list.
    for (const auto& object : *itemList_)
        if (object.get() == row) return true;
    return false;
}

ReceiveRewardsItem* ReceiveRewardsNew::rowWithGiftId(int id) const {
    for (const auto& object : *itemList_) {
        auto* row = dynamic_cast<ReceiveRewardsItem*>(object.get());
        if (row && row->kind() == rewards::kGiftRow && row->giftId() == id) return row;
    }
    return nullptr;
}

// Does not touch current_: the callers clear it themselves, and they hold a Ref to the row because
// the list may have been keeping it alive.
void ReceiveRewardsNew::removeRow(ReceiveRewardsItem* row) {
    for (std::size_t i = 0; i < itemList_->size(); ++i) {
        if (itemList_->at(i) == row) {
            skipped_.erase(row);
            if (row == paidDouble_) paidDouble_ = nullptr;
            itemList_->removeAt(i);
            break;
        }
    }
    upSit();
}

void ReceiveRewardsNew::addGiftRow(const std::string& title, int awardType, int amount, int id, Source source,
                                   bool show) {
    // Builds the same nesting a gift list answer has, so initList can treat a single gift like any
    // other: list "0", then player_gift_info, then gift_info "0" with the amount and type. When
    // show is false the list stays empty, and initList then just removes the earlier row of this
    // source.
    Dictionary* list = Dictionary::create();
    if (show) {
        Dictionary* row = Dictionary::create();
        row->set("receiveRewardsItemType", engine::CocoData<unsigned char>::create(rewards::kGiftRow));
        row->set("titel", engine::box(title));
        row->set("player_gift_id", engine::boxInt(id));
        row->set("type", engine::boxInt(awardType));
        Dictionary* reward = Dictionary::create();
        reward->set("info_value", engine::boxInt(amount));
        reward->set("info_type", engine::CocoData<unsigned char>::create(static_cast<unsigned char>(awardType)));
        Dictionary* giftInfo = Dictionary::create();
        giftInfo->set("0", reward);
        row->set("gift_info", giftInfo);
        Dictionary* element = Dictionary::create();
        element->set("player_gift_info", row);
        list->set("0", element);
    }
    initList(list, source);
}

// --- the five answers -------------------------------------------------------------------

void ReceiveRewardsNew::get_player_gift_all_info(Dictionary* reply) {
    showSuperGifts(reply);
    // Sent whether or not the reply held any gifts. initList appends, so the rows of these answers
    // come after the super gifts just listed.
    Module_Mobile::getInstance()->sendIs_player_get_xian_ling_gift();
    Module_Mobile::getInstance()->sendIs_can_get_camp_salary_new();
    Module_Mobile::getInstance()->sendGet_stone_new();
}

void ReceiveRewardsNew::showSuperGifts(Dictionary* reply) {
    TemplateData* names = getTemplateDataByName(kGiftTemplate);
    // Used when the template is not stored. It is declared ahead of types because types may refer
    // to it.
    const Json::Value empty;
    const Json::Value& types = names ? json::member(names->getJson(), "gifttype") : empty;
    Dictionary* list = reply ? reply->dict("player_gift_list") : nullptr;
    if (list) {
        for (Dictionary* element : reply->list("player_gift_list")) {
            Dictionary* record = recordOf(element, "player_gift_info");
            // The title and kind are written into the reply's own record, because that record
            // becomes the row's data and the row reads both from there.
            record->set("titel", engine::box(rewards::entryName(types, record->i32("type"))));
            record->set("receiveRewardsItemType", engine::CocoData<unsigned char>::create(rewards::kGiftRow));
        }
    }
    initList(list, Source::SuperGifts);
    tryShowNoinfo();
}

void ReceiveRewardsNew::game_function_end_gift(Dictionary* reply) {
    if (!hasTemplateData(kGiftTemplate)) requestTemplateData(kGiftTemplate);
    TemplateData* names = getTemplateDataByName(kGiftTemplate);
    if (!names) return;
    const Json::Value& endNames = json::member(names->getJson(), "endgift");
    Dictionary* list = Dictionary::create();
    int index = 0;
    if (reply) {
        for (Dictionary* element : reply->list("end_gift_list")) {
            Dictionary* record = recordOf(element, "end_gift_info");
            record->set("titel", engine::box(rewards::entryName(endNames, record->i16("end_gift_id"))));
            record->set("receiveRewardsItemType", engine::CocoData<unsigned char>::create(rewards::kEndGiftRow));
            Dictionary* wrapped = Dictionary::create();
            // Wrapped under player_gift_info because that is the name initList unwraps, and
            // numbered from 0 without gaps because initList stops at the first missing key.
            wrapped->set("player_gift_info", record);
            list->set(std::to_string(index++), wrapped);
        }
    }
    initList(list, Source::EndGifts);
}

void ReceiveRewardsNew::is_player_get_xian_ling_gift(Dictionary* reply) {
    // No reply counts as 0, and with 0 the list passed on is empty, so a row shown earlier
    // disappears.
    const int count = reply ? reply->u8("get_count") : 0;
    addGiftRow(lookUp("ling_qu_JL_xian_ling_li_bao"), rewards::kAwardXianLing, count, rewards::kXianLingId,
               Source::XianLing, count != 0);
}

void ReceiveRewardsNew::is_can_get_camp_salary_new(Dictionary* reply) {
    // Only state 1 shows the row; any other state, or no reply, takes it away.
    const bool can = reply && reply->u8("state") == 1;
    addGiftRow(lookUp("ling_qu_JL_feng_lu"), rewards::kAwardCoin, reply ? reply->i32("salary") : 0, rewards::kSalaryId,
               Source::Salary, can);
}

void ReceiveRewardsNew::get_stone_new(Dictionary* reply) {
    // Follows the salary rule: the row is there only while the state is 1.
    const bool can = reply && reply->u8("state") == 1;
    addGiftRow(lookUp("ling_qu_JL_ling_shi"), rewards::kAwardStone, reply ? reply->u16("stone") : 0,
               rewards::kDayStoneId, Source::DayStones, can);
}

// --- collecting -------------------------------------------------------------------------

void ReceiveRewardsNew::layerActionDelegate(int, int type, engine::Object* object) {
    auto* row = dynamic_cast<ReceiveRewardsItem*>(object);
    if (!row || !row->getdata()) return;
    // Remembered because the end gift answers do not say which row they are for; they are applied
    // to whichever row is current when they arrive.
    current_ = row;
    Dictionary* data = row->getdata();
    if (row->kind() == rewards::kEndGiftRow) {
        auto* id = engine::CocoData<short>::create(data->i16("end_gift_id"));
        switch (type) {
            case rewards::kRewardButton:
                oneRequest(
                    row->getrewardButn(), [id] { Module_Mobile::getInstance()->sendGet_game_function_end_gift(id); },
                    rowKey("end_gift", id->value));
                break;
            case rewards::kBigButton:
                // The free draw of an all-zero gift: nothing to pay.
                paidDouble_ = nullptr;
                oneRequest(
                    row->getbigButn(), [id] { Module_Mobile::getInstance()->sendEnd_gift_random_award(id); },
                    rowKey("end_gift", id->value));
                break;
            case rewards::kDoubleButton: {
                const int price = data->i16("ingot");
                // Checked before the question is asked. A balance equal to the price is enough: a
                // price of 30 goes through with 30 ingots and stops at the message with 29.
                if (userModel_->getIngot() < price) {
                    showMessage(language_->getString("message_content_INSUFFICIENT_INGOT"));
                    break;
                }
                // The Ref captured here keeps the row object alive while the question is open,
                // even if a reload drops it from the list; listed() then decides whether the
                // confirmation still counts.
                showSpendMesg(
                    rewards::doubleConfirmText(data, lookUp),
                    [this, keep = engine::Ref<ReceiveRewardsItem>(row)](engine::Object* argument) {
                        // The rows may have been reloaded while the question was open.
                        if (!listed(keep.get())) return;
                        // Set again because another row may have become current while the question
                        // was open. paidDouble_ is set to the same row so that
                        // end_gift_random_award knows this draw has a spend to clear.
                        current_ = keep.get();
                        paidDouble_ = keep.get();
                        auto* gift = dynamic_cast<engine::CocoData<short>*>(argument);
                        oneRequest(
                            keep->getfanbeiButn(),
                            [gift] { Module_Mobile::getInstance()->sendEnd_gift_random_award(gift); },
                            rowKey("end_gift", gift ? gift->value : 0));
                    },
                    id, price);
                break;
            }
            default: break;
        }
        return;
    }
    // A tapped gift row takes the same path as a one-key run. No timeout is set here, since
    // oneKey_ decides whether the run goes on after an answer.
    oneKeyGetGift(row, true);
}

// Returns true once a request has been handed to oneRequest and false when there is nothing to
// send, which tells collectNext whether to wait or to try the next row. The row's data is stored
// in the user model before each request, so it is in place when the answer comes. tapped only
// decides whether the salary case writes a log line.
bool ReceiveRewardsNew::oneKeyGetGift(ReceiveRewardsItem* row, bool tapped) {
    Dictionary* data = row->getdata();
    const int id = row->giftId();
    // The row's button stays off until its gift's answer.
    const auto once = [row, id](const std::function<void()>& send) {
        oneRequest(row->getrewardButn(), send, rowKey("gift", id));
    };
    switch (rewards::collectionFor(id, userModel_->getGet_stone_state())) {
        case rewards::Collect::Nothing: return false;
        case rewards::Collect::DayStone:
            userModel_->setGiftDataMesseg(data);
            userModel_->setGet_stone_state(2);
            once([] { Module_Mobile::getInstance()->sendGet_day_stone(engine::CocoData<unsigned char>::create(0)); });
            return true;
        case rewards::Collect::Salary:
            userModel_->setGiftDataMesseg(data);
            if (tapped) engine::logLine("领取俸禄");
            userModel_->setIs_can_get_camp_salary(2);
            once([] { Module_Mobile::getInstance()->sendGet_player_camp_salary(); });
            return true;
        case rewards::Collect::XianLing:
            userModel_->setGiftDataMesseg(data);
            once([] { Module_Mobile::getInstance()->sendPlayer_get_xian_ling_gift(); });
            return true;
        case rewards::Collect::SuperGift:
            userModel_->setGiftDataMesseg(data);
            once([id] { Module_Mobile::getInstance()->sendPlayer_get_super_gift(engine::boxInt(id)); });
            return true;
    }
    // Reached only by a value outside the cases above, and treated like Nothing.
    return false;
}

void ReceiveRewardsNew::action(engine::Object*) {
    if (oneKey_ || !getNextReward()) return;  // a run is under way, or nothing to collect
    oneKey_ = true;
    // Rows refused in an earlier run are tried again, and the closing message depends on this run
    // alone.
    runHadRefusal_ = false;
    skipped_.clear();
    engine::post("showWating");
    collectNext();
}

void ReceiveRewardsNew::collectNext() {
    auto& scheduler = engine::Scheduler::shared();
    // The previous row's timeout is dropped first, or it could fire later and count as a refusal
    // of the next row.
    scheduler.unschedule(this, kCollectWait);
    // Sends at most one request per call, then leaves; the answer or the timeout brings the run
    // back here. With three gift rows of which the second sends nothing, the first is requested
    // and removed on its answer, the next call puts the second in skipped_ and requests the third,
    // and the call after that finds no row and ends the run.
    while (ReceiveRewardsItem* row = getNextReward()) {
        current_ = row;
        if (oneKeyGetGift(row, false)) {
            // A refused collection posts nothing: after a while the run goes on without it.
            scheduler.scheduleOnce(this, kCollectWait, kCollectWaitSeconds, [this] { collectionRefused(); });
            return;
        }
        // A row that sends nothing is passed over.
        skipped_.insert(row);
        runHadRefusal_ = true;
        current_ = nullptr;
    }
    endOneKey();
}

void ReceiveRewardsNew::endOneKey() {
    engine::Scheduler::shared().unschedule(this, kCollectWait);
    oneKey_ = false;
    skipped_.clear();
    current_ = nullptr;
    engine::post("hideWaiting");
    tryShowNoinfo();
    // Shown only if every step of the run went through; one refused, timed out or passed-over row
    // suppresses it.
    if (!runHadRefusal_) showMessage(language_->getString("ling_qu_JL_cheng_gong"));
}

void ReceiveRewardsNew::tryGetNetReward() {
    // giftCollected calls this for single taps as well, and those stop here.
    if (!oneKey_) return;
    // Go on in the next frame, once the answer that brought us here has been fully handled.
    engine::Scheduler::shared().scheduleOnce(this, kCollectNext, 0, [this] { collectNext(); });
}

void ReceiveRewardsNew::giftCollected(int giftId) {
    ReceiveRewardsItem* row = nullptr;
    // Id 0 names no gift, so it is accepted only when the current row is a gift that collectionFor
    // classes as a super gift. Otherwise row stays null and the answer is ignored.
    if (giftId == 0) {
        // A super gift: the one being collected.
        if (current_ && current_->kind() == rewards::kGiftRow &&
            rewards::collectionFor(current_->giftId(), 1) == rewards::Collect::SuperGift)
            row = current_;
    } else {
        // The current row is preferred, then any gift row with this id. If a salary answer arrives
        // late while a super gift is being collected, the salary row is found by id and removed,
        // and the super gift's wait carries on.
        row = current_ && current_->giftId() == giftId ? current_ : rowWithGiftId(giftId);
    }
    if (!row) return;
    // Noted before removeRow, and the Ref below keeps the row alive while it is taken out of the
    // list and the container.
    const bool wasCurrent = row == current_;
    engine::Ref<ReceiveRewardsItem> keep(row);
    removeRow(row);
    if (!wasCurrent) return;  // a late answer while the run is elsewhere
    current_ = nullptr;
    engine::Scheduler::shared().unschedule(this, kCollectWait);
    tryGetNetReward();
}

void ReceiveRewardsNew::collectionRefused() {
    // Outside a run there is nothing to continue, so only the waiting display is taken down.
    // Inside a run this is reached both from a failure notice and from the timeout.
    if (!oneKey_) {
        engine::post("hideWaiting");
        return;
    }
    engine::Scheduler::shared().unschedule(this, kCollectWait);
    // The refused row stays in the list and can still be tapped by hand; only this run leaves it
    // out. It must go into skipped_ before current_ is cleared. Between two rows current_ may
    // already be null, and then just the refusal is noted.
    if (current_) skipped_.insert(current_);
    current_ = nullptr;
    runHadRefusal_ = true;
    tryGetNetReward();
}

// --- end gifts ------------------------------------------------------------------------

void ReceiveRewardsNew::get_game_function_end_gift(Dictionary* reply) {
    if (!current_ || current_->kind() != rewards::kEndGiftRow) return;
    Dictionary* data = current_->getdata();
    // The text has to be built before copEndGiftData overwrites the record with the next gift, or
    // the message would describe the wrong reward.
    showMessage(rewards::endGiftRewardText(data, lookUp));
    if (reply && reply->u8("is_next") == 1) {
        Dictionary* next = reply->dict("next_end_gift");
        // With another gift to follow, the same row is reused: its record takes the new values and
        // upRewardData chooses the buttons and icons again.
        rewards::copEndGiftData(data, next);
        current_->upRewardData(data);
        return;
    }
    // Holds the row while removeRow takes it out, since current_ still points to it until it is
    // cleared below.
    engine::Ref<ReceiveRewardsItem> keep(current_);
    removeRow(current_);
    current_ = nullptr;
    tryShowNoinfo();
}

void ReceiveRewardsNew::end_gift_random_award(Dictionary* reply) {
    if (!current_ || current_->kind() != rewards::kEndGiftRow) return;
    Dictionary* data = current_->getdata();
    if (paidDouble_ == current_) {
        // Only the doubling is paid for (its confirmation holds the spend for this request);
        // the free draw of an all-zero gift costs nothing.
        userModel_->clearWillSpend();
        paidDouble_ = nullptr;
    }
    // The draw does not finish the row, it only changes its values. An all-zero gift showed the
    // big button alone; once its record has values, upRewardData goes back to the collect button,
    // with the double button beside it if ingot is above 0.
    rewards::copEndGiftData(data, recordOf(reply, "end_gift"));
    current_->upRewardData(data);
}

void ReceiveRewardsNew::new_action_tip(engine::Object* type) {
    if (!type) return;
    // The notice carries a gift type number. Anything that is not an integer is looked up as 0.
    const std::optional<std::int64_t> giftType = engine::integerOf(type);
    TemplateData* names = getTemplateDataByName(kGiftTypeTemplate);
    // Without the type names there is nothing to show for this notice; the template is requested
    // so that a later one can be named.
    if (!names) {
        requestTemplateData(kGiftTypeTemplate);
        return;
    }
    if (names->getJson().isNull()) return;
    const Json::Value& entries = names->getJson();
    if (!entries.isArray()) return;
    for (const Json::Value& entry : entries) {
        // The first entry with this id wins, and its name is put after the fixed text. If no entry
        // matches, no message appears.
        if (entry.isObject() && json::number(entry, "id") == giftType.value_or(0)) {
            showMessage(GameStringFormat("%s%s", language_->getString("ju_bao_peng_huo_de"),
                                         json::text(entry, "name").c_str()));
            return;
        }
    }
}
