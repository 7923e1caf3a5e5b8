/*
 * Fits the shared bet page to the TwinDragons contest, whose rules can open two rows at once, by
 * setting the contest, title, observed reply and requests.
 */
#include "activity/contests/bet_pages/SLHBetActionScene.h"

#include "engine/core/Notifications.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

bool SLHBetActionScene::init() {
    if (!ActionBetScene::init()) return false;
    // Set once the base init has succeeded; getBiSaiName passes it to the naming rules.
    contest_ = bet_pages::Contest::TwinDragons;
    isTeamRace_ = true;
    setTitel(language_->getString("SHUANG_LONG_HUI"));
    return true;
}

void SLHBetActionScene::addAllNotification() {
    ActionBetScene::addAllNotification();
    engine::observe(this, "get_twin_dragons_bet", &SLHBetActionScene::get_twin_dragons_bet);
}

std::string SLHBetActionScene::getBiSaiName(std::uint8_t step) {
    const char* key = bet_pages::stageNameKey(contest_, step);
    // Team contests have no name for step 48, so the null key becomes an empty string.
    return key ? language_->getString(key) : "";
}

void SLHBetActionScene::sendBetState() { Module_Mobile::getInstance()->sendGet_twin_dragons_bet(); }

void SLHBetActionScene::sendBet(std::uint32_t id) {
    Module_Mobile::getInstance()->sendBet_twin_dragons(engine::boxInt(static_cast<int>(id)));
}
