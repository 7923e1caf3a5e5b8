#pragma once
// The road of these journeys to the function hall's screens: the player, the function hall
// reached from the home hub, and taps on pictures (the hall's icons carry their words in
// their pictures).

#include <string>
#include <vector>

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "support/Journey.h"

namespace hall {

/// Visible pictures drawn from `file` on the running scene.
inline std::vector<engine::Node*> picturesOf(const std::string& file) {
    std::vector<engine::Node*> found;
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return found;
    scene->walk([&](engine::Node& node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        const auto* sliced = dynamic_cast<engine::NineSliceSprite*>(&node);
        const std::string shown = sprite ? sprite->file() : sliced ? sliced->file() : std::string();
        if (shown == file && node.isVisibleOnScreen()) found.push_back(&node);
        return true;
    });
    return found;
}

/// A journey that reaches the function hall's screens.
class HallJourney : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    /// The player of these journeys: level 88, `vip`, `ingots`, 356000 coins, with the pet
    /// house (25), the pet beast (12), the spirit vein (2) and the dragon offering (20) open.
    void playerIs(int vip, int ingots) {
        setPlayer({.level = 88, .vip = vip, .coins = 356000, .ingots = ingots, .functionLock = std::nullopt,
                   .functions = {{25, hosts::kFunctionOpen}, {12, hosts::kFunctionOpen},
                                 {2, hosts::kFunctionOpen}, {20, hosts::kFunctionOpen}}});
    }

    /// Taps the first visible picture drawn from `file`, as a finger would.
    void tapPicture(const std::string& file) {
        for (int tries = 0; tries < 100; ++tries) {
            const auto found = picturesOf(file);
            if (!found.empty()) {
                const engine::Rect box = found.front()->worldBoundingBox();
                app.probe().tapAt({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
                player.wait(0.5);
                return;
            }
            player.wait(0.1);
        }
        ADD_FAILURE() << "no picture " << file << " on screen";
    }

    /// From a fresh install through the hub to the hall's icon `icon`.
    void openFromHall(const std::string& icon) {
        reachHub();
        player.wait(1);  // the hub's own templates have come
        player.tap("功能大厅");
        tapPicture(icon);
    }
};

}  // namespace hall
