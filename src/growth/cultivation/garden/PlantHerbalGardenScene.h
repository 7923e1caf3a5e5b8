#pragma once
// The planting screen (药园种植) of one free garden plot: the roles of the player's party page
// by page, the seed the server drew for this tree (five qualities, redrawn or bought at the
// top quality for ingots), what the harvest will bring, and the button that plants. Mode 1
// plants an experience tree, which feeds a role below the player's own level; mode 2 a
// fortune tree, whose coins grow with the role's level. The garden handles the planting
// reply and closes this screen.

#include <json/json.h>

#include "engine/controls/ControlButton.h"
#include "growth/cultivation/garden/RoleListLayer.h"
#include "growth/cultivation/garden/SeedsPanel.h"
#include "scene/bases/HasBottomBaeScene.h"

class PlantHerbalGardenDelegate;

class PlantHerbalGardenScene : public engine::Make<PlantHerbalGardenScene, HasBottomBaeScene>,
                               public GuideLayerDelegate {
public:
    enum Button : int { kPlant = 13, kTopSeed = 14, kRefresh = 15 };

    bool init();
    std::string getTitel() override;

    virtual RoleListLayer* getRoleListLayer() const { return roles_; }
    virtual void setRoleListLayer(RoleListLayer* layer) { roles_ = layer; }
    virtual PlantHerbalGardenDelegate* getPlantHerbalDelegate() const { return delegate_; }
    virtual void setPlantHerbalDelegate(PlantHerbalGardenDelegate* d) { delegate_ = d; }
    virtual SeedsDescribe* getSeedsDescribe() const { return describe_; }
    virtual void setSeedsDescribe(SeedsDescribe* panel) { describe_ = panel; }
    /// The plot being planted.
    virtual engine::Dictionary* getData() const { return plot_; }
    virtual void setData(engine::Dictionary* plot) { plot_ = plot; }
    virtual engine::ControlButton* getPlant() const { return plant_; }
    virtual void setPlant(engine::ControlButton* b) { plant_ = b; }
    virtual engine::ControlButton* getManji() const { return topSeed_; }
    virtual void setManji(engine::ControlButton* b) { topSeed_ = b; }
    virtual engine::ControlButton* getRefresh() const { return refresh_; }
    virtual void setRefresh(engine::ControlButton* b) { refresh_ = b; }
    void showEnd(engine::Node*) override {}
    /// A role page came on show.
    void showPage(engine::Object* role) override;

    void setMode(int mode) { mode_ = mode; }
    int mode() const { return mode_; }
    /// The mode's member of the "herbs" template.
    void setSeedTable(const Json::Value& table) { seedTable_ = table; }

    void addAllNotification() override;
    void loadSceneData() override;

    void action(engine::Object* button);

    // The observers.
    void get_herbs_seed(engine::Dictionary* reply);
    void get_player_roleinfo_list(engine::Dictionary* reply);
    void refresh_herbs_seed(engine::Dictionary* reply);
    void get_top_herbs_seed(engine::Dictionary* reply);

    void getSerbsSeedData();
    /// The five seed icons, none chosen until a seed is known.
    void addSeedIcons();
    /// A seed reply: the seed, its icon, the panel and the yield.
    void upRefresh(engine::Dictionary* reply);
    /// The yield for a role of `roleLevel`.
    void upCoinOrExper(std::int64_t roleLevel);

    int starLevel() const { return starLevel_; }
    int refreshPrice() const { return refreshPrice_; }

private:
    int plantType() const;
    std::int64_t playerLevel() const;
    void placeButtons(bool withPlant);
    void showNoRoles();

    int mode_ = 1;
    Json::Value seedTable_;
    engine::Ref<engine::Dictionary> plot_;  // kept: a new plot list may replace the garden's rows
    int refreshPrice_ = 0;
    std::int64_t seedId_ = 0;
    int starLevel_ = -1;
    bool rolesArrived_ = false;
    RoleListLayer* roles_ = nullptr;  // a child
    SeedsDescribe* describe_ = nullptr;  // a child
    PlantHerbalGardenDelegate* delegate_ = nullptr;
    engine::Ref<engine::ControlButton> plant_, topSeed_, refresh_;
    float roleListY_ = 0;
};
