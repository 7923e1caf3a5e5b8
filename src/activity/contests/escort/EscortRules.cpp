/*
 * Works out the escort's choices, prices and times from the values passed in, and keeps nothing
 * between calls. It neither sends nor shows: choosePress, for example, only names the action for
 * its caller to carry out. Some functions build on others: envoyRow reads its rows through
 * envoyOf, and fullSpeedUpCost adds up the prices of getSpend.
 */
#include "activity/contests/escort/EscortRules.h"

#include <ctime>

#include "engine/core/Value.h"

namespace escort {

int envoyOf(const engine::Dictionary* record, std::string_view key) {
    if (!record) return 0;
    // The nested record is tried first; only without one is the field read as a plain number.
    if (const engine::Dictionary* nested = record->dict(key)) return nested->u8("protection");
    return record->u8(key);
}

engine::Dictionary* envoyRow(const engine::Dictionary* state, int envoy) {
    if (!state) return nullptr;
    for (engine::Dictionary* row : state->list("protection_list"))
        if (envoyOf(row, "protection") == envoy) return row;
    return nullptr;
}

// The order is reversed: envoy 7 has icon 1 and envoy 3 has icon 5.
int iconNumber(int envoy) { return envoy >= 3 && envoy <= kTopEnvoy ? 8 - envoy : 0; }

std::string iconPicture(int icon, bool selected, int kind) {
    std::string name = selected ? "icon_selected_HS_" : "icon_HSB_";
    if (kind == kDeedsKind) name += "2_";
    // Icon 1 selected for the deeds kind gives "icon_selected_HS_2_1.png"; icon 3 unselected for
    // another kind gives "icon_HSB_3.png".
    return name + std::to_string(icon) + ".png";
}

Press choosePress(int envoy, int tag, int escortsLeft) {
    // With no envoy yet, a start or a blessing is refused and the refresh is free; escortsLeft
    // plays no part.
    if (envoy == kNoEnvoy) {
        switch (tag) {
            case kStart: return Press::NoEnvoy;
            case kRefresh: return Press::RefreshFree;
            case kSummon: return Press::Summon;
            case kBless: return Press::NoEnvoy;
            default: return Press::None;
        }
    }
    const bool top = envoy == kTopEnvoy;
    switch (tag) {
        case kStart: return escortsLeft != 0 ? Press::Start : Press::None;
        case kRefresh: return top ? Press::AlreadyTop : Press::RefreshPaid;
        case kSummon: return top ? Press::AlreadyTop : Press::Summon;
        case kBless: return Press::Bless;
        default: return Press::None;
    }
}

int localWeekday(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The device's time zone decides the day, so one instant can have different weekdays on two
    // devices.
    localtime_r(&t, &local);
    return local.tm_wday;
}

int summonPrice(int weekday) { return weekday == 0 || weekday == 6 ? 160 : 200; }

int getSpend(int used) {
    switch (used) {
        case 0: return 25;
        case 1: return 50;
        case 2: return 75;
        case 3: return 100;
        default: return 0;
    }
}

int fullSpeedUpCost(std::int64_t secondsLeft, int used) {
    // An escort that has arrived has nothing left to speed up.
    const std::int64_t minutes = secondsLeft > 0 ? secondsLeft / 60 : 0;
    // 1500 seconds are 25 minutes, so 2 full steps and a part make 3. After one speed-up they cost
    // 50 + 75 + 100 = 225.
    std::int64_t steps = minutes / 10 + (minutes % 10 != 0 ? 1 : 0);
    int cost = 0;
    // Ranks past the fourth cost nothing, so the sum ends there.
    for (std::int64_t i = 0; i < steps && used + i <= 3; ++i) cost += getSpend(static_cast<int>(used + i));
    return cost;
}

int fameWithBonus(int fame, int buff) {
    // Widened before multiplying, so a large fame does not overflow an int. Fame 55 with buff 10
    // gives 6050, hence 60 and a remainder: 61.
    const long long t = static_cast<long long>(fame) * (buff + 100);
    return static_cast<int>(t / 100 + (t % 100 != 0 ? 1 : 0));
}

std::int64_t secondsLeft(std::int64_t arrival, std::int64_t localAtLogin, std::int64_t serverAtLogin,
                         std::int64_t deviceNow) {
    // Equals (arrival - serverAtLogin) - (deviceNow - localAtLogin), so a constant error of the
    // device's clock cancels out. Arrival 5000, server 2000, local 1000 and now 1600 leave 3000 -
    // 600 = 2400.
    return arrival + localAtLogin - deviceNow - serverAtLogin;
}

SpeedUpOutcome speedUpOutcome(std::int32_t arrival, int kind, std::int64_t left) {
    // One condition is enough: a full speed-up ends the escort whatever arrival the answer
    // carries.
    if (arrival <= 0 || kind == kFull || left <= 0) return SpeedUpOutcome::Ended;
    return SpeedUpOutcome::Restart;
}

std::string gainsText(std::uint32_t coins, std::uint32_t fame, std::uint32_t fellowship,
                      const std::function<std::string(const char*)>& text) {
    std::string message;
    // The trailing spaces separate this part from the next and stay even when no other part
    // follows.
    if (coins != 0) message += text("user_coin") + "+" + std::to_string(coins) + "  ";
    if (fame != 0) message += text("user_fame") + "+" + std::to_string(fame) + " ";
    if (fellowship != 0) message += text("HSQJ_dao_yuan") + "+" + std::to_string(fellowship);
    return message;
}

// 69 - 67 = 2 and 72 - 67 = 5.
int getprotectionId(int id) { return id >= 69 && id <= 72 ? id - 67 : 1; }

}  // namespace escort
