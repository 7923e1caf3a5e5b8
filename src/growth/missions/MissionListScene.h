#pragma once
// The normal mission list (普通副本): the towns whose missions the player has unlocked, newest
// town first; a tapped town opens (alone) to show its missions, the highest lock first, each
// with a sweep button that opens the sweep page. The right title-bar button opens the hero
// mission list, which is this scene with elite missions.

#include <string>

#include "growth/missions/MissionRules.h"
#include "scene/table/TableViewScene.h"

class MissionCell;

class MissionListScene : public engine::Make<MissionListScene, TableViewScene> {
public:
    /// The table's view height under the title bar and over the bottom bar.
    static float tableHeight();

    bool init();
    std::string getTitel() override;

    virtual engine::Array* getGroupView() const { return groupView_; }
    virtual void setGroupView(engine::Array* view) { groupView_ = view; }
    /// The lock that decides which missions show: the player's mission progress.
    virtual int getLock();
    /// Whether a mission of this name shows: a normal list leaves elite missions out.
    virtual bool isShowItem(const std::string& missionName);

    void addAllNotification() override;
    void loadSceneData() override;
    /// The hero mission list.
    void rightAction(engine::Object* sender) override;
    /// Builds the towns from the template and reloads.
    void getTableData() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void up_power(engine::Object* power);
    void upItemNum(engine::Dictionary* counts);
    /// The record shown at a table row, or null.
    engine::Dictionary* getDataByIndex(std::size_t index) const;
    void setRightTitel(const std::string& title);

protected:
    static constexpr const char* kTownTemplate = "town_mission";

    /// The town records of the template's towns that show, in list order.
    engine::Array* townRecords();
    /// A new cell for the list; the hero list makes its own kind.
    virtual MissionCell* makeCell();
    /// Fills a cell for a record at a row.
    virtual void fillCell(MissionCell* cell, engine::Dictionary* record, std::size_t index);
    /// Shows the grid counts in the bottom bar, or asks for them when they are not known.
    void showGridCounts();
    /// The row index of the town records, the open one or -1.
    int openTown() const;

private:
    engine::Ref<engine::Array> groupView_;
};
