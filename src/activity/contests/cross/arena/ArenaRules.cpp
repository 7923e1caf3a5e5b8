/*
 * Works on the opponents' records in place: markCooldownRow() writes the mark into them, and
 * rowLook() takes that mark as an argument to choose a row's appearance.
 */
#include "activity/contests/cross/arena/ArenaRules.h"

namespace arena {

engine::Dictionary* challengeRecord(engine::Dictionary* element) {
    if (!element) return nullptr;
    if (engine::Dictionary* nested = element->dict(kRecordKey)) return nested;
    return element;
}

// 60 seconds cost 1 and 61 cost 2; zero or less costs nothing.
int clearCooldownPrice(std::int64_t remaining) {
    if (remaining <= 0) return 0;
    return static_cast<int>(remaining / 60 + (remaining % 60 > 0 ? 1 : 0));
}

void markCooldownRow(engine::Array* elements, std::optional<std::int64_t> target) {
    if (!elements || !target) return;
    bool marked = false;
    for (std::size_t i = 0; i < elements->size(); ++i) {
        engine::Dictionary* record = challengeRecord(elements->atAs<engine::Dictionary>(i));
        if (!record || record->number("st_player_id") != *target) continue;
        // Once one record carries the mark, later ones of the same opponent are written 0, which
        // also wipes a mark left by an earlier pass.
        const bool carries = !marked && record->u8("is_challenge") == kMayChallenge;
        marked = marked || carries;
        record->set(kCarriesCooldown, engine::boxInt(carries ? 1 : 0));
    }
}

RowLook rowLook(int isChallenge, bool cooldownRuns, bool carriesCooldown) {
    // Tested before the cooldown, so a beaten or finished opponent never shows a countdown.
    if (isChallenge == kChallenged) return RowLook::Challenged;
    if (isChallenge != kMayChallenge) return RowLook::Unknown;
    if (!cooldownRuns) return RowLook::Free;
    return carriesCooldown ? RowLook::Countdown : RowLook::Waiting;
}

std::string rowTitle(const engine::Dictionary& record) {
    return record.text("nickname") + "  " + record.text("stage_name") + record.text("server_name");
}

}  // namespace arena
