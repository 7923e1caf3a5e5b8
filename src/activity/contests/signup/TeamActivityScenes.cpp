// The two team contests' pages: their sign-up request, their analyses and their schedules.

#include "activity/contests/signup/DFDJActivityScene.h"
#include "activity/contests/signup/SLHActivityScene.h"
#include "engine/core/Log.h"
#include "protocol/Module_Mobile.h"
#include "widget/button/OneRequest.h"

using engine::Dictionary;

// Sends the request and changes nothing on the page; the signed-up look comes later, when the
// success reply posts kSignUpServerWar and the base class's signUp runs.
void SLHActivityScene::baoMingAction(engine::Object*) {
    oneRequest(getsingButn(), [] { Module_Mobile::getInstance()->sendSign_up_twin_dragons(); });
}

// The player step is 0 and the home race true because the twin dragons' rules read neither. A null
// reply gives step 0, which shows the not-signed-up text and a schedule without records.
void SLHActivityScene::analyzingDaytaBengFu(Dictionary* reply) {
    setdata(reply);
    apply(
        contests::homeServerState(contest(), contests::raceStep(reply), 0, reply ? reply->u8("can_sign_up") : 0, true),
        false, reply);
}

void SLHActivityScene::initListBengaFu(const std::vector<contests::ScheduleEntry>& entries) {
    showSchedule(contests::ScheduleKind::TwinHome, entries);
}

void SLHActivityScene::initListKuaFu(const std::vector<contests::ScheduleEntry>& entries) {
    showSchedule(contests::ScheduleKind::TwinCross, entries);
}

void DFDJActivityScene::baoMingAction(engine::Object*) {
    oneRequest(getsingButn(), [] { Module_Mobile::getInstance()->sendSign_up_top_war(); });
}

// With sign-up open and race type 37, homeRace is false and the page refuses sign-up. The false
// passed to apply still picks initListBengaFu, so the PeakHome schedule is written for either race
// type.
void DFDJActivityScene::analyzingDaytaBengFu(Dictionary* reply) {
    setdata(reply);
    const int canSignUp = reply ? reply->u8("can_sign_up") : 0;
    const bool homeRace = contests::isHomeServerRace(contests::raceType(reply));
    if (contests::raceStep(reply) == contests::kSignUpOpen && homeRace)
        engine::logf("peak duel can_sign_up %d", canSignUp);
    apply(contests::homeServerState(contest(), contests::raceStep(reply), 0, canSignUp, homeRace), false, reply);
}

void DFDJActivityScene::initListBengaFu(const std::vector<contests::ScheduleEntry>& entries) {
    showSchedule(contests::ScheduleKind::PeakHome, entries);
}
