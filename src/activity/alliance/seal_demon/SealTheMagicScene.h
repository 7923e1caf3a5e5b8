#pragma once
// Seal the demon (七星封魔): an alliance activity for a group of seven. The player joins a
// seat, then calls spirits into the free ones for ingots; when the group completes the seal
// the server's award notice is shown with one "确定" that asks for the list again.

#include <vector>

#include "activity/alliance/seal_demon/SealRules.h"
#include "scene/table/TableViewScene.h"

class SealTheMagicScene : public engine::Make<SealTheMagicScene, TableViewScene> {
public:
    static constexpr int kCallIngots = 5;
    static constexpr int kAwardDialogZ = 3;

    bool init();

    void addAllNotification() override;
    void loadSceneData() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return seats_.size(); }
    void cellActionL(int tag, engine::Object* data) override;

    /// "封魔人数 n/7" in the bottom bar.
    void upPepole(int members);

    // The observers.
    void seal_satan_member_list(engine::Dictionary* reply);
    void join_seal_satan(engine::Dictionary* reply);
    void seal_satan_join_notify(engine::Dictionary* reply);
    void seal_satan_call_npc(engine::Dictionary*) {}
    void seal_satan_award_notify(engine::Dictionary* reply);

    bool joined() const { return joined_; }
    const std::vector<seal::Seat>& seats() const { return seats_; }

private:
    static std::vector<seal::Seat> membersOf(engine::Dictionary* reply);
    std::int64_t myId() const;

    bool joined_ = false;
    std::vector<seal::Seat> seats_;
};
