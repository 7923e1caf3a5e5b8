#pragma once
// How the bet rows read a contestant record, free of nodes. The contest replies carry a few
// records that add no bytes on the wire ("cur_race_step", "race_step", "team_member"): a
// reply decoded with them nested and one decoded flat read alike.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Dictionary;
}

namespace bets {

/// Widths a contestant's title is shortened to at font size 36: on a row's drop-down head and
/// in the drop-down list.
inline constexpr float kHeadTitleWidth = 280;
inline constexpr float kListTitleWidth = 340;

/// The step under `key`: the "step" of a nested record, or the field itself; 0 when absent.
std::uint8_t stepOf(const engine::Dictionary* record, std::string_view key);

/// The member of a "member_info" element: its nested "team_member" record, or the element
/// itself when the element is flat. Null stays null.
const engine::Dictionary* memberOf(const engine::Dictionary* element);

/// A contestant as the drop-down shows it: its "nickname", then "[stage-server]" when
/// "stage_name" is not empty. A missing record is an empty title.
std::string contestantTitle(const engine::Dictionary* record);

}  // namespace bets
