/*
 * Fits the shared bet page to one contest: its own title, single players instead of teams, and its
 * own pair of requests. The get_server_war_bet notification reaches showBetState() through the
 * handler in the header, while sendBetState() and sendBet() go out through Module_Mobile.
 */
#include "activity/contests/bet_pages/XDHBetScene.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

namespace {
constexpr std::uint8_t kCrossServerRace = 37;  // 39 too: the type with bit 1 cleared
constexpr std::uint8_t kHomeServerRace = 36;  // and 38
}  // namespace

bool XDHBetScene::init() {
    if (!ActionBetScene::init()) return false;
    // Set after the base init(), so that these values are the ones that last.
    contest_ = bet_pages::Contest::ImmortalWay;
    isTeamRace_ = false;
    setTitel(language_->getString("xian_dao_hui_titel"));
    return true;
}

void XDHBetScene::addAllNotification() {
    ActionBetScene::addAllNotification();
    engine::observe(this, "get_server_war_bet", &XDHBetScene::get_server_war_bet);
}

void XDHBetScene::setRaceType(std::uint8_t type) {
    engine::logf("immortal-way bets: race type %d", static_cast<int>(type));
    // 39 & ~2 gives 37 and 38 & ~2 gives 36; a type outside 36 to 39 matches neither and keeps the
    // title it had.
    const int kind = type & ~2;
    if (kind == kCrossServerRace) setTitel(language_->getString("XIAN_DAO_KUA_FU_SAI"));
    else if (kind == kHomeServerRace) setTitel(language_->getString("XIAN_DAO_ZHENG_BA_SAI"));
}

void XDHBetScene::sendBetState() { Module_Mobile::getInstance()->sendGet_server_war_bet(); }

void XDHBetScene::sendBet(std::uint32_t id) {
    Module_Mobile::getInstance()->sendBet_server_war(engine::boxInt(static_cast<int>(id)));
}
