// The sign-up pages on the contact sheet: the immortal-way meeting and the peak duel as a
// player reaches them with sign-up open, the twin-dragons meeting (in its bet stage on the
// sandbox) and the cross-server pages from a reply of their own.

#include "activity/contests/signup/DFDJActivityScene.h"
#include "activity/contests/signup/SLHActivityScene.h"
#include "engine/runtime/Screens.h"

using engine::Dictionary;

namespace {

// Builds the shape that contests::schedule reads: records under the keys "0", "1", "2" and on, in
// the order given. The step is stored as a bare number, so recordValue takes its fallback branch.
Dictionary* timeList(std::initializer_list<std::pair<int, std::int64_t>> entries) {
    auto* list = Dictionary::create();
    int i = 0;
    for (const auto& [step, time] : entries) {
        auto* record = Dictionary::create();
        record->set("race_step", engine::CocoData<long long>::create(step));
        record->set("time", engine::CocoData<long long>::create(time));
        list->set(std::to_string(i++), record);
    }
    return list;
}

// A state reply with bare numbers. It sets no player_step, so the immortal-way home analysis would
// read 0 there, which counts as signed up; the immortal-way sample below goes through the
// cross-server analysis, which does not look at it.
Dictionary* stateReply(int type, int step, int canSignUp, Dictionary* times) {
    auto* reply = Dictionary::create();
    reply->set("race_type", engine::CocoData<long long>::create(type));
    reply->set("race_step", engine::CocoData<long long>::create(step));
    reply->set("can_sign_up", engine::CocoData<long long>::create(canSignUp));
    reply->set("time_list", times);
    return reply;
}

// 2026-01-01 00:00 UTC and the days after it.
constexpr std::int64_t kDay0 = 1767225600;
// The sample times are whole days plus 20 hours: kDay0 + 2 * kDay + 20 * kHour is 2026-01-03 20:00
// UTC. The pages write local time, so the clock on the sheet shifts with the device's time zone.
constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

}  // namespace

// The icon is expected before it is tapped, so that the tap comes once the hub stands.
COMPANION_SCREEN_JOURNEY(
    "contest_immortal_way",
    "reach hub\ntap 精彩活动\nexpect icon_XDH_a.png\nwait 1s\ntap icon_XDH_a.png\nexpect 比赛规则\nwait 1s\n");
COMPANION_SCREEN_JOURNEY(
    "contest_peak_duel",
    "reach hub\ntap 精彩活动\nexpect icon_DFDJ.png\nwait 1s\ntap icon_DFDJ.png\nexpect 比赛规则\nwait 1s\n");

// Type 36, step 43 and can_sign_up 4 lead to the state with the button shown and the state line
// hidden. The seven records match the seven lines of the TwinHome schedule. The analysis uses the
// page's nodes at once, so they must exist when create returns.
COMPANION_SCREEN("contest_twin_dragons", [] {
    SLHActivityScene* page = SLHActivityScene::create();
    page->analyzingDaytaBengFu(stateReply(36, 43, 4,
                                          timeList({{43, kDay0 - kDay + 20 * kHour},
                                                    {44, kDay0 + kDay + 20 * kHour},
                                                    {45, kDay0 + 2 * kDay + 20 * kHour},
                                                    {50, kDay0 + 3 * kDay + 20 * kHour},
                                                    {52, kDay0 + 4 * kDay + 20 * kHour},
                                                    {54, kDay0 + 5 * kDay + 20 * kHour},
                                                    {56, kDay0 + 6 * kDay + 20 * kHour}})));
    return page;
});

// The cross-server analysis takes nothing but the time list from this reply; type, step and
// can_sign_up do not change the page. The list starts at 45 because the TwinCross schedule has no
// line for 43 or 44.
COMPANION_SCREEN("contest_twin_dragons_cross", [] {
    SLHActivityScene* page = SLHActivityScene::create();
    page->analyzingDaytaKuaFu(stateReply(37, 43, 5,
                                         timeList({{45, kDay0 + 2 * kDay + 20 * kHour},
                                                   {50, kDay0 + 3 * kDay + 20 * kHour},
                                                   {52, kDay0 + 4 * kDay + 20 * kHour},
                                                   {54, kDay0 + 5 * kDay + 20 * kHour},
                                                   {56, kDay0 + 6 * kDay + 20 * kHour}})));
    return page;
});

// The nine records match the nine lines of the ImmortalCross schedule, so the sheet shows it at
// full length.
COMPANION_SCREEN("contest_immortal_way_cross", [] {
    XIDHActivityScene* page = XIDHActivityScene::create();
    page->analyzingDaytaKuaFu(stateReply(37, 43, 0,
                                         timeList({{43, kDay0 - kDay + 20 * kHour},
                                                   {44, kDay0 + kDay + 20 * kHour},
                                                   {45, kDay0 + 2 * kDay + 20 * kHour},
                                                   {47, kDay0 + 3 * kDay + 20 * kHour},
                                                   {48, kDay0 + 4 * kDay + 20 * kHour},
                                                   {50, kDay0 + 5 * kDay + 20 * kHour},
                                                   {52, kDay0 + 6 * kDay + 20 * kHour},
                                                   {54, kDay0 + 7 * kDay + 20 * kHour},
                                                   {56, kDay0 + 8 * kDay + 20 * kHour}})));
    // The cross-server analysis leaves the title alone, so the race type is set separately: 37
    // puts the cross-server title in place.
    page->setRaceType(37);
    return page;
});
