/*
 * Reads contestant records without changing them, taking a nested record before a flat field and
 * turning a null record into 0, null or an empty title.
 */
#include "activity/contests/bets/BetRules.h"

#include "engine/core/Value.h"

namespace bets {

std::uint8_t stepOf(const engine::Dictionary* record, std::string_view key) {
    if (!record) return 0;
    if (const engine::Dictionary* nested = record->dict(key)) return nested->u8("step");
    return record->u8(key);
}

const engine::Dictionary* memberOf(const engine::Dictionary* element) {
    if (!element) return nullptr;
    if (const engine::Dictionary* nested = element->dict("team_member")) return nested;
    return element;
}

std::string contestantTitle(const engine::Dictionary* record) {
    if (!record) return {};
    std::string title = record->text("nickname");
    const std::string stage = record->text("stage_name");
    // Nickname N, stage S and server V give "N[S-V]"; without a stage the server is left out too.
    if (!stage.empty()) title += "[" + stage + "-" + record->text("server_name") + "]";
    return title;
}

}  // namespace bets
