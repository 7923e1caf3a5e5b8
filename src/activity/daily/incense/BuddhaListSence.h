#pragma once
// The Buddha offering (如来上香): built as the game has it, though no screen opens it and
// nothing posts its two notices; only its builder shows it.

#include <json/json.h>

#include "activity/daily/incense/IncenseListScene.h"

class BuddhaListSence : public engine::Make<BuddhaListSence, IncenseListScene> {
public:
    bool init();

    void addAllNotification() override;
    void loadSceneData() override;
    void cellActionL(int tag, engine::Object* data) override;
    void initCellData(BurnIncenseCell* cell, const incense::Offering& offering) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return rows_.size(); }

    virtual const incense::Offering* getincenseItem() const;
    virtual void setincenseItem(std::optional<std::size_t> row) { chosen_ = row; }

    void get_player_incense_type(engine::Dictionary* reply);
    void player_rulai_incense(engine::Dictionary* reply);

    bool mayOffer() const { return mayOffer_; }

private:
    std::string rewardOf(const incense::Offering& offering) const;

    bool mayOffer_ = false;
    int level_ = 0;
    std::vector<incense::Offering> rows_;
    std::optional<std::size_t> chosen_;
    engine::Ref<engine::Dictionary> request_;
};
