#pragma once
// The herbal garden (药园种植): one row per garden plot. A planted plot is harvested; a plot
// cooling down after a harvest shows its countdown and a button that ends it for ingots; a
// free plot takes an experience tree or a fortune tree (through the planting screen) or an
// immortal token tree (at once). The dew bar at the bottom shows the immortal dew that
// fortune trees use up and buys more.

#include <cstdint>
#include <optional>

#include "growth/cultivation/garden/BottomBarHerbalGarden.h"
#include "growth/cultivation/garden/GardenRules.h"
#include "scene/table/TableViewScene.h"

class PlantHerbalGardenDelegate {
public:
    virtual ~PlantHerbalGardenDelegate() = default;
    virtual void PlantHerbalGardenAction(int what, engine::Dictionary* plot) = 0;
};

class PlantHerbalGardenScene;

class HerbalGardenGrowList : public engine::Make<HerbalGardenGrowList, TableViewScene>,
                             public BottomBarHerbalGardenDelegate,
                             public PlantHerbalGardenDelegate {
public:
    static constexpr float kDewBarZ = 1;

    bool init();
    std::string getTitel() override;
    void initView() override;

    void buyXianLu(int price) override;
    void PlantHerbalGardenAction(int, engine::Dictionary*) override {}

    void addAllNotification() override;
    /// The screen shows no ingot figure.
    void upUserIngot(engine::CCUInt*) override {}
    void loadSceneData() override;
    void getTableData() override {}
    void onEnter() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;

    // The observers.
    void get_farmlandinfo_list(engine::Dictionary* reply);
    /// The plots of a list reply become the rows.
    void showPlots(engine::Dictionary* reply);
    void buy_coin_tree_count_info(engine::Dictionary* reply);
    void buy_coin_tree_count(engine::Dictionary* reply);
    void plant_herbs(engine::Dictionary* reply);
    void harvest(engine::Dictionary* reply);
    void clear_farmland_cd(engine::Dictionary* reply);

    /// The dew count, on the bar.
    void upXianLu(int dew);
    /// The buy button's state for `remaining` purchases left.
    void upremain_buy_times(int remaining);

    int dew() const { return dew_; }
    int remainingPurchases() const { return remaining_; }
    BottomBarHerbalGarden* dewBar() const { return bar_; }

private:
    void openPlanting(engine::Dictionary* plot, int mode);
    /// The row index of the plot with this farmland id, or -1.
    int plotIndex(std::int64_t farmlandId) const;
    /// Closes the planting screen when it is the screen on show above this one.
    void closePlanting();
    /// The harvest or token-tree button of the row that shows `plot`, if on show.
    engine::ControlButton* buttonOf(engine::Dictionary* plot, int tag) const;

    BottomBarHerbalGarden* bar_ = nullptr;  // a child
    int dew_ = 0;
    int remaining_ = 0;
    bool tokenTreeOpen_ = false;
    garden::PendingPlots harvests_;
    garden::PendingPlots clears_;
    // The plot the reply being handled answers (taken when the reply arrived).
    std::optional<std::int64_t> answeringHarvest_, answeringClear_;
};

/// The index of the first plot in `plots` with the farmland id of `plot`, or -1.
int getHerbsByData(engine::Array* plots, engine::Dictionary* plot);
