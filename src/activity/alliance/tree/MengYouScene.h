#pragma once
// The alliance mates whose wishes the player may bless (仙盟之树 → 盟友祝福): one row each,
// with a heart while the mate's wish needs blessings and the player has blessings left.

#include <string>
#include <vector>

#include "activity/alliance/AllianceScreen.h"
#include "engine/controls/TableView.h"
#include "engine/core/Value.h"
#include "scene/bases/NavigationScene.h"
#include "widget/button/CCButton.h"

struct needBlessPlayerInfo {
    std::int64_t id = 0;
    std::string nickname;
    std::string stageName;
    std::string serverName;
    int needBless = 0;  // 24: no heart
};

class MengYouLayer : public engine::Make<MengYouLayer, alliance::AllianceLayer>,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    static constexpr float kRowHeight = 100;
    static constexpr int kNoBless = 24;
    static constexpr int kHeartTag = 50;

    bool init();

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return mates_.size(); }

    void getNeedBlessPlayer(engine::Dictionary* reply);
    void BlessingResult(engine::Dictionary* reply);
    void BlessingEven(CCButton* button);

    const std::vector<needBlessPlayerInfo>& mates() const { return mates_; }

private:
    void addObservers() override;

    int remaining_ = 0;
    engine::TableView* table_ = nullptr;  // a child
    engine::Size window_;
    std::vector<needBlessPlayerInfo> mates_;
};

class MengYouScene : public engine::Make<MengYouScene, alliance::AllianceScene> {
public:
    bool init();
    void initView() override;
};
