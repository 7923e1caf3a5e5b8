#pragma once
// The road of these journeys to the function hall's screens: a phone host, the function
// hall reached from the home hub, and taps on pictures (the hall's icons carry their words in
// their pictures).

#include <string>
#include <vector>

#include "app/native/HostBridge.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "support/Journey.h"

namespace hall {

class Phone : public app::HostBridge {
public:
    void getApplicationInfo() override {
        app::reportApplicationInfo(R"({"appversion":"1.4.0","appname":"云溪门助手","deviceuid":"dev-0042",)"
                                   R"("devicemodel":"Pixel 7","deviceversion":"14"})");
    }
    void getNetworkState() override { app::reportNetworkState(1, "wifi"); }
};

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
class HallJourney : public journey::Journey {
protected:
    static void SetUpTestSuite() {
        static Phone phone;
        app::installHost(&phone);
    }
    static void TearDownTestSuite() { app::installHost(nullptr); }

    sandbox::GameHost& host() { return server.host(); }

    /// The player of these journeys: level 88, `vip`, `ingots`, 356000 coins.
    void playerIs(int vip, int ingots) {
        host().setReply("get_player_info", R"({ "nickname": "青云子", "level": 88, "ingot": )" + std::to_string(ingots) +
                                                R"(, "coins": 356000, "power": 96, "vip_level": )" +
                                                std::to_string(vip) + R"(, "main_role_id": 3 })");
        host().setReply("get_player_ingot", R"({ "cur_ingot": )" + std::to_string(ingots) + " }");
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
