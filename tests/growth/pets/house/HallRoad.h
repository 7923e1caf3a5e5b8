#pragma once
// The road of these journeys to the function hall's screens: the player, and the function
// hall reached from the home hub, whose icons carry their words in their pictures.

#include <string>
#include <vector>

#include "engine/runtime/Probe.h"
#include "support/Journey.h"

namespace hall {

/// The uncovered pictures drawn from `file` on the screen.
inline std::vector<engine::VisibleText> picturesOf(journey::Journey& j, const std::string& file) {
    std::vector<engine::VisibleText> shown = j.app.probe().pictures(file);
    std::erase_if(shown, [](const engine::VisibleText& p) { return p.coveredBy != nullptr; });
    return shown;
}

/// A journey that reaches the function hall's screens.
class HallJourney : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    /// The player of these journeys: level 88, `vip`, `ingots`, 356000 coins, with the pet
    /// house (25), the pet beast (12), the spirit vein (2) and the dragon offering (20) open.
    void playerIs(int vip, int ingots) {
        setPlayer({.level = 88,
                   .vip = vip,
                   .coins = 356000,
                   .ingots = ingots,
                   .functionLock = std::nullopt,
                   .functions = {{25, hosts::kFunctionOpen},
                                 {12, hosts::kFunctionOpen},
                                 {2, hosts::kFunctionOpen},
                                 {20, hosts::kFunctionOpen}}});
    }

    std::size_t pictures(const std::string& file) { return picturesOf(*this, file).size(); }

    /// From a fresh install through the hub to the hall's icon `icon`.
    void openFromHall(const std::string& icon) {
        reachHub();
        player.wait(1);  // the hub's own templates have come
        player.tap("功能大厅");
        if (!player.sees(icon)) player.swipe(journey::Swipe::Up);  // the hall's last row
        player.wait(1);
        player.tap(icon);
    }
};

}  // namespace hall
