#pragma once
// The rules of the scripture escort, free of nodes: the envoys and their icons, what each
// button of the choose panel does for the envoy on offer, the prices of the summon and the
// speed-ups, the fame with its bonus, the time left on the cross-server clock, and the
// interception's gains message.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Dictionary;
}

namespace escort {

/// Envoy numbers: 2 before any refresh, 3 to 7 the five envoys in rising rank.
inline constexpr int kNoEnvoy = 2;
inline constexpr int kTopEnvoy = 7;
/// The deeds activity's kind: the envoys carry their second names and the escort counts twice.
inline constexpr int kDeedsKind = 39;
inline constexpr int kPlainKind = 24;
/// The blessing's price and its ceiling.
inline constexpr int kBlessPrice = 15;
inline constexpr int kFullBlessing = 100;
/// The price of a purchase of robberies.
inline constexpr int kRobTimesPrice = 20;

/// The choose panel's buttons (their tags).
enum ChooseButton : int { kStart = 0, kRefresh = 1, kSummon = 2, kBless = 3 };
/// The escort list's reports to the escort screen.
enum ListReport : int { kListCell = 0, kCountdownEnded = 1, kOneSpeedUp = 2, kFullSpeedUp = 3 };
/// The speed-up kinds, as "sttb_quickly" sends them in "type".
enum SpeedUpKind : int { kOneStep = 0, kFull = 1 };

/// The envoy number of a field that holds it as a record of one field "protection" or as the
/// number itself (both are one byte on the wire).
int envoyOf(const engine::Dictionary* record, std::string_view key);
/// The first row of "protection_list" whose envoy is `envoy`; null when none matches.
engine::Dictionary* envoyRow(const engine::Dictionary* state, int envoy);
/// The choose panel's icon number of an envoy: 8 - envoy for 3 to 7, else 0 (none selected).
int iconNumber(int envoy);
/// The picture of icon slot number `icon` (1 to 5): selected or not, with the deeds
/// activity's "2_" pictures for its kind.
std::string iconPicture(int icon, bool selected, int kind);

/// What a press on the choose panel does.
enum class Press {
    None,  // nothing
    NoEnvoy,  // shows 没有刷新使者
    AlreadyTop,  // shows 已经是唐僧
    Start,  // sends "start_st_take_bible" at once
    RefreshFree,  // sends "refresh_st_take_bible" at once
    RefreshPaid,  // confirms the refresh price, then sends it
    Summon,  // confirms the summon price, then "buy_sttb_protection"
    Bless,  // confirms 15 ingots, then "buy_sttb_bless"
};
/// The press of button `tag` with envoy `envoy` on offer and `escortsLeft` escorts left.
Press choosePress(int envoy, int tag, int escortsLeft);

/// The local weekday (0 Sunday to 6 Saturday) of a time in seconds since the epoch.
int localWeekday(std::int64_t seconds);
/// The top envoy's price: 160 ingots on Saturdays and Sundays, 200 on other days.
int summonPrice(int weekday);

/// The price of one speed-up after `used` ones: 25, 50, 75 and 100, 0 for any other count.
int getSpend(int used);
/// The full speed-up's price: one step per ten minutes left (a part counting whole), each at
/// the price of its rank from `used` on.
int fullSpeedUpCost(std::int64_t secondsLeft, int used);

/// The fame of an escort raised by the bonus `buff` percent, rounded up.
int fameWithBonus(int fame, int buff);

/// Seconds until `arrival` (on the cross-server host's clock) by the two clocks taken at the
/// cross-server login and the device's clock now; negative once it has passed.
std::int64_t secondsLeft(std::int64_t arrival, std::int64_t localAtLogin, std::int64_t serverAtLogin,
                         std::int64_t deviceNow);

/// What a speed-up's answer does to the escort on screen.
enum class SpeedUpOutcome { Ended, Restart };
/// `arrival` is the answer's arrival (signed), `kind` the kind of the request it answers,
/// `left` the seconds left to that arrival.
SpeedUpOutcome speedUpOutcome(std::int32_t arrival, int kind, std::int64_t left);

/// A robbery's gains, the non-zero ones: "铜钱+c  声望+f 道缘+e"; empty when all are 0.
std::string gainsText(std::uint32_t coins, std::uint32_t fame, std::uint32_t fellowship,
                      const std::function<std::string(const char*)>& text);

/// Envoy ids 69 to 72 as envoy numbers 2 to 5; any other id 1.
int getprotectionId(int id);

}  // namespace escort
