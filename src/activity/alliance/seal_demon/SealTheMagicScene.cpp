/*
 * Runs the seal-the-demon group: asks for the members, keeps seats_ and joined_, and turns taps
 * into join and call requests. Replies come in through the observers; the seal functions update
 * the seats, the bar takes its count from them and the table is reloaded to show them. The award
 * notice ends the round by clearing joined_, and its button asks for a fresh member list.
 */
#include "activity/alliance/seal_demon/SealTheMagicScene.h"

#include "activity/alliance/seal_demon/SealTheMagiCell.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/popup/SpendIgnotTips.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
/// The key of the join while it is out.
constexpr const char* kJoinKey = "seal:join";
}  // namespace

bool SealTheMagicScene::init() {
    if (!TableViewScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    setTitel(language_->getString("QXFM_titel"));
    joined_ = false;
    return true;
}

void SealTheMagicScene::addAllNotification() {
    TableViewScene::addAllNotification();
    // The strings must equal the names the reply table posts, or the handler is not reached.
    engine::observe(this, "seal_satan_member_list", &SealTheMagicScene::seal_satan_member_list);
    engine::observe(this, "join_seal_satan", &SealTheMagicScene::join_seal_satan);
    engine::observe(this, "seal_satan_join_notify", &SealTheMagicScene::seal_satan_join_notify);
    engine::observe(this, "seal_satan_call_npc", &SealTheMagicScene::seal_satan_call_npc);
    engine::observe(this, "seal_satan_award_notify", &SealTheMagicScene::seal_satan_award_notify);
}

void SealTheMagicScene::loadSceneData() { Module_Mobile::getInstance()->sendSeal_satan_member_list(); }

std::int64_t SealTheMagicScene::myId() const { return userModel_->getplayer_id(); }

// A null reply gives an empty list: the member list then shows the player's own row and six free
// seats, and a join notice changes no seat.
std::vector<seal::Seat> SealTheMagicScene::membersOf(Dictionary* reply) {
    std::vector<seal::Seat> members;
    if (!reply) return members;
    for (Dictionary* m : reply->list("join_member_list"))
        members.push_back(seal::Seat{m->number("player_id"), m->text("player_name"), m->number("role"),
                                     m->number("join_time"), m->number("is_joined")});
    return members;
}

void SealTheMagicScene::upPepole(int members) {
    if (BottomBarLayer* bar = bottomBar())
        bar->upLeftValue(seal::memberCountText(language_->getString("QXFM_feng_mo_renshu"), members));
}

// --- the answers --------------------------------------------------------------------------

void SealTheMagicScene::seal_satan_member_list(Dictionary* reply) {
    const std::vector<seal::Seat> members = membersOf(reply);
    Dictionary* info = userModel_->getGameUserInfo();
    // seatsOfList may set joined_, so the count has to follow it. With three members including the
    // player, counting under the old false flag would give 2 instead of 3. The nickname is stored
    // even though the row hides it before joining, because it becomes the title once the flag
    // turns.
    seats_ = seal::seatsOfList(members, myId(), info ? info->text("nickname") : std::string(), joined_);
    // The bar counts the members the seats show.
    upPepole(seal::seatedCount(seats_, myId(), joined_));
    tableReload();
}

// The reply is not read, since this name is posted for result 161 alone. Turning the flag is
// enough to change the rows: the player's own row loses its join button and the free seats gain
// the call button.
void SealTheMagicScene::join_seal_satan(Dictionary*) {
    joined_ = true;
    tableReload();
}

void SealTheMagicScene::seal_satan_join_notify(Dictionary* reply) {
    // The notice fills seats that the member list has set up before; while seats_ is empty it
    // seats nobody.
    seal::seatMembers(seats_, membersOf(reply));
    upPepole(seal::seatedCount(seats_, myId(), joined_));
    tableReload();
}

void SealTheMagicScene::seal_satan_award_notify(Dictionary* reply) {
    // A null reply counts as no fame and takes the text without a number. A fame of 50 is put
    // between the first two texts as "50".
    const std::int64_t fame = reply ? reply->number("fame") : 0;
    const std::string text =
        fame != 0 ? language_->getString("QXFM_ti_shi_1") + std::to_string(fame) + language_->getString("QXFM_ti_shi_2")
                  : std::string(language_->getString("QXFM_ti_shi_3"));
    // The notice borrows the purchase dialog for its look, but it is no purchase: it has no
    // delegate, so that it cannot touch a spend that a call left waiting for its answer.
    auto* dialog = SpendIgnotTips::create();
    if (dialog) {
        dialog->setIngot(0);
        addChild(dialog, kAwardDialogZ);
        if (engine::ControlButton* cancel = dialog->getcancelButn()) cancel->removeFromParent();
        if (engine::ControlButton* ok = dialog->getgoOnButn()) {
            ok->setTitleForState(language_->getString("button_queding"), engine::ControlState::Normal);
            if (auto* background = engine::NineSliceSprite::create(look::kFreeButton, look::kButtonCaps))
                ok->setBackgroundForState(background, engine::ControlState::Normal);
            // With the cancel button gone, the remaining one is moved to the middle, at x = 320
            // for a visible width of 640.
            ok->setPositionX(engine::Director::shared().visibleSize().width / 2);
        }
        dialog->showSpendMesg(
            text,
            SpendIgnotTips::GoOn(this,
                                 [](engine::Object*) { Module_Mobile::getInstance()->sendSeal_satan_member_list(); }),
            nullptr);
    }
    // Cleared here because seatsOfList can raise the flag but never lowers it. The next member
    // list then decides afresh: if the player is not in it, his row offers the join button again.
    joined_ = false;
}

// --- the rows and the buttons -------------------------------------------------------------

engine::Size SealTheMagicScene::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return SealTheMagiCell::kCellSize;
}

engine::TableViewCell* SealTheMagicScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<SealTheMagiCell*>(table->dequeueCell());
    // The cast gives null both when no cell is waiting for reuse and when the waiting one is of
    // another type; either way a new cell is made.
    if (!cell) {
        cell = SealTheMagiCell::create();
        if (!cell) return nullptr;
    }
    cell->setActionDelegate(this);
    // The check keeps a row number past the end of seats_ from reading outside the vector.
    if (index < seats_.size()) cell->upData(seats_[index], joined_, myId());
    return cell;
}

void SealTheMagicScene::cellActionL(int tag, engine::Object*) {
    if (tag == SealTheMagiCell::kJoin) {
        oneRequest(
            nullptr, [] { Module_Mobile::getInstance()->sendJoin_seal_satan(); }, kJoinKey);
    } else if (tag == SealTheMagiCell::kCall) {
        // A call costs ingots, so the tap only opens the spend question; the request is sent from
        // its callback.
        showSpendMesg(
            kCallIngots, [](engine::Object*) { Module_Mobile::getInstance()->sendSeal_satan_call_npc(); }, nullptr);
    }
}
