#pragma once
// 我的支持: what became of the player's bets in one contest, a row per stage: not started,
// not backed, waiting for the result, won with the coins gained, or lost. The bet page hands
// over its last bets; the page sends nothing and changes nothing afterwards.

#include "scene/table/TableViewScene.h"
#include "widget/nodes/CCTableCell.h"

class MySupportCell : public engine::Make<MySupportCell, CCTableCellText> {
public:
    bool init();
    virtual engine::Node* getcontentBox() const { return contentBox_; }
    virtual void setcontentBox(engine::Node* box) { contentBox_ = box; }

private:
    engine::Node* contentBox_ = nullptr;  // child
};

class MySupportScene : public engine::Make<MySupportScene, TableViewScene> {
public:
    static constexpr engine::Size kCellSize{720, 104};

    bool init();

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<std::size_t>(rowCount_); }
    void cellActionL(int, engine::Object*) override {}

    void setCurRaceStep(std::uint8_t step) { curRaceStep_ = step; }
    std::uint8_t curRaceStep() const { return curRaceStep_; }
    bool isTeamRace() const { return isTeamRace_; }
    /// The bets (the get-bet reply's "result" list) and whether the contest is a team race.
    void setResultData(engine::Array* bets, bool teamRace);
    /// The first bet on stage `k` (0 the 16-strong ... 4 the final), or null.
    engine::Dictionary* getResultItem(int k) const;
    std::uint8_t getRace_step(int k) const;
    std::string getBisaiName(int k) const;

    void setItemZhiCG(engine::Node* box, engine::Dictionary* bet);
    void setItemZhiShiBai(engine::Node* box, engine::Dictionary* bet);
    void setItemWeiZhiChi(engine::Node* box, engine::Dictionary* bet);
    void setDengdaiBisaiJieguo(engine::Node* box, engine::Dictionary* bet);
    void setDengdaiBisaiWeiKaishi(engine::Node* box, engine::Dictionary* bet);

private:
    bool isTeamRace_ = false;
    int rowCount_ = 0;
    std::uint8_t curRaceStep_ = 0;
};
