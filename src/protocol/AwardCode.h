#pragma once
// Award codes: a gift won in a contest carries, in place of a readable message, a short code
// such as "<1_0_28_17>" saying where the contest was held, in which ranking group and at
// which stage the gift was won. These functions turn it into a sentence of the current
// edition ("恭喜您在本服仙道会天榜比赛获得16强礼包").

#include <optional>
#include <string>
#include <string_view>

namespace award {

/// The contest kinds that have a sentence.
enum ContestType : int {
    kTaoistContest = 12,  // 仙道会
    kSupremacyContest = 25,  // 雄霸天下
};

/// The sentence of a code "<a_b_c_d>" (the brackets may be left out) for a contest kind, or
/// none when the code has fewer than four pieces or the kind has no sentence.
std::optional<std::string> analytical(std::string_view code, int type);

/// Where the contest was held: 1 this server, anything else cross-server.
std::string server(int place);
/// The contest's name; empty for a kind without one.
std::string bishaiType(int type);
/// The ranking group: 28 heaven, 29 earth; empty for any other value.
std::string grop(int group);
/// The stage reached; empty for a value outside the table.
std::string stepType(int stage);

}  // namespace award
