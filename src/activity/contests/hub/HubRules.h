#pragma once
// The contest hub's decisions, free of nodes: its icons, the gate on the player's level and
// the contest's race step, and which page a pressed icon opens.

namespace contest_hub {

/// The icons' tags, which decide what a press opens.
enum IconTag : int { kImmortalWay = 50, kTwinDragons = 51, kPeakDuel = 52, kSignIn = 53 };

struct HubIcon {
    int tag;
    const char* image;
};
/// The hub's icons in their order.
inline constexpr HubIcon kIcons[] = {
    {kImmortalWay, "icon_XDH_a.png"},
    {kTwinDragons, "icon_SLH.png"},
    {kPeakDuel, "icon_DFDJ.png"},
    {kSignIn, "icon_QIANDAO.png"},
};

/// The lowest level that enters a contest.
inline constexpr int kContestLevel = 70;

/// Where a contest icon may lead (the numbers the gate has always answered).
enum class Gate : int { Refused = 0, ActivityPage = 1, BetPage = 2 };

struct GateAnswer {
    Gate gate;
    const char* messageKey;  // the text a refusal shows, or null
};
/// The gate of a contest icon: the level first, then the race step.
GateAnswer canInput(int level, int raceStep);

/// The pages a press opens.
enum class Page { None, ImmortalActivity, TwinActivity, PeakActivity, ImmortalBet, TwinBet, PeakBet, SignIn };

struct Route {
    Page page = Page::None;
    bool crossAnalysis = false;  // an activity page analyses a cross-server race
};
/// The page of icon `tag` behind `gate` for the contest's race type. A home-server peak duel
/// keeps its activity page after sign-up, and the peak duel's page reads every race as a home one.
Route routeOf(int tag, Gate gate, int raceType);

}  // namespace contest_hub
