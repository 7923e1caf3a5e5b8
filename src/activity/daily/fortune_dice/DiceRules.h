#pragma once
// The rules of the two six-dice games (the fortune dice of the function hall and the alliance
// dice), free of nodes: the bonus a throw's dice give, a throw's result entry, the totals of
// a one-key run, which buttons each state shows, and what a batch or a one-key run does next.

#include <json/json.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

namespace dice {

/// The six dice, left to right; a face outside 1 to 6 is a die the reply did not carry.
using Faces = std::array<int, 6>;

/// "number_1" … "number_6" of a fortune-dice reply (a missing one reads 0).
Faces facesOf(const engine::Dictionary* reply);
/// The "number" of each element of an alliance reply's "number_list", in list order.
std::vector<int> facesOfList(const engine::Dictionary* reply);
/// Six faces from a list, or none when the list does not hold exactly six.
std::optional<Faces> sixFaces(const std::vector<int>& faces);

/// How many dice show `face`.
int sameCount(int face, const Faces& faces);
/// True when exactly four dice show `face`.
bool hasFourOf(int face, const Faces& faces);
/// Six 4s: the best throw, never rerolled.
bool isTopResult(const Faces& faces);

/// The fortune dice's bonus id for the dice at realm level `level` (0: no bonus).
int fortuneBonusId(const Faces& faces, std::int64_t level);
/// The alliance dice's bonus id (no level gate; 0: no bonus).
int allianceBonusId(const Faces& faces);

/// A row of the "rollcake" template (its numbers read from leading decimal digits).
struct CakeRow {
    std::int64_t id = 0, coin = 0, skill = 0, statePoint = 0;
    std::string name, nickName;
};
/// The first row of the template's "cake" list whose id is `id`; none without one.
std::optional<CakeRow> cakeRow(const Json::Value& document, std::int64_t id);
/// The leading decimal digits of a text as a number (0 when there are none).
std::int64_t leadingNumber(const std::string& text);

/// One throw's result, or the totals of a one-key run (no title).
struct Entry {
    std::string title;
    std::int64_t skill = 0, statePoint = 0, stateExp = 0, coin = 0;
    bool operator==(const Entry&) const = default;
};
/// A throw's entry from its bonus row and its prize row: the title names the prize (else
/// the bonus) and adds "+" and the bonus when both are there; the numbers are their sums,
/// the realm experience ten times the realm points. Each entry is its own dice's: no bonus of
/// an earlier roll of the same throw carries over.
Entry fortuneEntry(const std::optional<CakeRow>& bonus, const std::optional<CakeRow>& prize);
/// The sums of a one-key run's entries.
Entry totals(const std::vector<Entry>& entries);

/// One value line of an entry: its text and whether it is drawn in yellow.
struct ValueLine {
    std::string text;
    bool yellow = false;
};
/// The entry's non-zero numbers as "阅历+", "境界点＋", "境界经验＋" and "铜钱＋" lines.
std::vector<ValueLine> valueLines(const Entry& entry);

/// The alliance dice's throw title and coin.
struct AllianceTitle {
    std::string title;
    std::int64_t coin = 0;
};
AllianceTitle allianceTitle(const std::optional<CakeRow>& bonus, const std::optional<CakeRow>& prize);

/// Where the fortune dice stand.
enum class Phase {
    Idle,  // no throw waits to be collected
    Thrown,  // a throw waits
    Running,  // a one-key run is under way: no buttons
    Summary,  // the one-key run's totals and the collect button
};
/// The buttons a phase shows.
struct Buttons {
    bool throwButton = false, collect = false, batch = false, freeReroll = false, paidReroll = false;
    /// The collect button stands at the batch button's place (a top result), else at the left.
    bool collectAtBatch = false;
    /// The collect button stands at the throw button's place (a one-key run's summary).
    bool collectAtThrow = false;
    bool operator==(const Buttons&) const = default;
};
Buttons buttonsFor(Phase phase, int throwsLeft, int freeRerolls, bool topResult);

/// What follows a step of a batch or a one-key run.
enum class Next {
    Reroll,  // send another reroll
    Collect,  // collect the throw
    Throw,  // throw the next one
    Summary,  // the run is over: show its totals
    Stop,  // a batch is over, back to the waiting throw
    Abandon,  // a one-key run cannot go on: ask for the state afresh
};
/// The result codes of the fortune dice.
inline constexpr int kSuccess = 6;

/// A one-key run after its throw.
Next runAfterThrow(bool topResult, int freeRerolls);
/// A one-key run after a reroll reply: a refused reroll keeps the throw and collects it.
Next runAfterReroll(int result, bool topResult, int freeRerolls);
/// A one-key run after a collect reply: 6, 75 and 83 go on, anything else ends the run.
Next runAfterCollect(int result, int throwsLeft);
/// A batch after a reroll reply, with `left` rerolls still to send: it stops at a refusal,
/// at the top result and after its last reroll.
Next batchAfterReroll(int result, bool topResult, int left);
/// The number of rerolls in a batch.
inline constexpr int kBatchRerolls = 10;

/// The text key a reroll result shows outside a one-key run (none for success or others).
const char* rerollResultText(int result);
/// True when a reroll reply is the server's new roll (a refusal keeps the throw as it was).
inline bool rerollAccepted(int result) { return result == kSuccess; }

}  // namespace dice
