/*
 * Decides where a contest icon leads, without touching any scene: canInput turns level and race
 * step into a gate, and routeOf combines that gate with the icon's tag and the race type.
 */
#include "activity/contests/hub/HubRules.h"

#include "activity/contests/signup/SignUpRules.h"

namespace contest_hub {

GateAnswer canInput(int level, int raceStep) {
    if (level < kContestLevel) return {Gate::Refused, "JCHD_leve_not_enough"};
    switch (raceStep) {
        case contests::kNotOpen:
        case contests::kPaused: return {Gate::Refused, "JCHD_bisai_weikaishi"};
        case contests::kPreparation:
        case contests::kSignUpOpen:
        case contests::kSignUpClosed: return {Gate::ActivityPage, nullptr};
        // Any step not named above, unknown ones included, counts as past sign-up.
        default: return {Gate::BetPage, nullptr};
    }
}

Route routeOf(int tag, Gate gate, int raceType) {
    if (tag == kSignIn) return {Page::SignIn, false};
    if (gate == Gate::Refused) return {};
    const bool home = contests::isHomeServerRace(raceType);
    const bool activity = gate == Gate::ActivityPage;
    switch (tag) {
        case kImmortalWay: return activity ? Route{Page::ImmortalActivity, !home} : Route{Page::ImmortalBet, false};
        case kTwinDragons: return activity ? Route{Page::TwinActivity, !home} : Route{Page::TwinBet, false};
        case kPeakDuel:
            // A home-server peak duel stays on its activity page even when the gate says bet page.
            if (activity || home) return {Page::PeakActivity, false};
            return {Page::PeakBet, false};
        default: return {};
    }
}

}  // namespace contest_hub
