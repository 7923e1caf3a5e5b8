#pragma once
// The pet quest list (宠物任务): one row for each of the player's courtyard pet quests, entered
// to assign pets, collected once done, or counting down while the pets are away.

#include "scene/table/TableViewScene.h"

class TaskListLayer;

class Pet_TaskScene : public engine::Make<Pet_TaskScene, TableViewScene> {
public:
    static constexpr engine::Size kCellSize{720, 130};
    static constexpr const char* kQuestTemplate = "courtyard_pet_quest";
    static constexpr const char* kItemTemplate = "item";
    static constexpr const char* kTemplates[] = {"courtyard_pet_quest", "item", "courtyard_pet_quest_monster",
                                                 "courtyard_pet_skill"};

    bool init() { return TableViewScene::init(); }

    void initView() override;
    void loadSceneData() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;

    virtual engine::Dictionary* getcur_quest_data() const { return currentQuest_.get(); }
    virtual void setcur_quest_data(engine::Dictionary* quest) { currentQuest_ = quest; }
    virtual void layerActionDelegate(int, int, engine::Object*) {}

    /// The quest's name, or its id when the stored template does not name it.
    std::string getQuestNameByID(std::int64_t questId);
    /// The item's name, or empty when the stored template does not name it.
    std::string getAwardNameByID(std::int64_t itemId);
    /// The difficulty image and a figure per monster, when the quest template is stored.
    void setDiffByID(TaskListLayer* row, std::int64_t questId, int monsters);

    int usableCount() const { return usableCount_; }
    int usablePetCount() const { return usablePetCount_; }
    int totalCount() const { return totalCount_; }

private:
    /// The quest record of a list element (nested under "courtyard_pet_quest", or flat).
    static engine::Dictionary* questOf(engine::Object* element);
    void showList(engine::Dictionary* reply);
    void awardAnswered(engine::Dictionary* reply);
    void fillAwards(TaskListLayer* row, engine::Dictionary* quest);

    engine::Ref<engine::Dictionary> currentQuest_;
    engine::Ref<engine::Dictionary> petInfo_;
    engine::Label* bottomLabel_ = nullptr;  // child of the bottom bar
    int usableCount_ = 0;
    int usablePetCount_ = 0;
    int totalCount_ = 0;
};
