/*
 * Fits the shared bet page to the PeakDuel contest by choosing the rules, the title, the observed
 * reply and the two requests, while the base class shows the state.
 */
#include "activity/contests/bet_pages/DFDJBetActionScene.h"

#include "engine/core/Notifications.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

bool DFDJBetActionScene::init() {
    if (!ActionBetScene::init()) return false;
    contest_ = bet_pages::Contest::PeakDuel;
    isTeamRace_ = true;
    setTitel(language_->getString("DIAN_FEN_DUI_JUE"));
    return true;
}

void DFDJBetActionScene::addAllNotification() {
    ActionBetScene::addAllNotification();
    engine::observe(this, "get_new_top_war_bet", &DFDJBetActionScene::get_new_top_war_bet);
}

std::string DFDJBetActionScene::getBiSaiName(std::uint8_t step) {
    const char* key = bet_pages::stageNameKey(contest_, step);
    // Steps without a name give a null key, which must not reach getString.
    return key ? language_->getString(key) : "";
}

void DFDJBetActionScene::sendBetState() { Module_Mobile::getInstance()->sendGet_new_top_war_bet(); }

void DFDJBetActionScene::sendBet(std::uint32_t id) {
    // The cast keeps the id's 32 bits, so an id above 2147483647 is boxed as a negative number.
    Module_Mobile::getInstance()->sendBet_new_top_war(engine::boxInt(static_cast<int>(id)));
}
