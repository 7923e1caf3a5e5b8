#pragma once
// The pet handbook (宠物图鉴): every courtyard pet the player holds, with its icon in the
// frame of its quality, its name and level, its stars and its count. Its list comes through
// processData.

#include "records/TemplateData.h"
#include "scene/table/TableViewScene.h"
#include "widget/lists/PackageSceneListLayer.h"

/// The handbook's rows, 118 high.
class Pet_HandBookCellLayer : public engine::Make<Pet_HandBookCellLayer, PackageSceneListLayer> {
public:
    static constexpr float kRowHeight = 118;
    enum Tag : int { kTitleTag = 100, kCountTag = 101, kFrameTag = 102, kStarsTag = 103 };

    bool init(engine::Size size) { return PackageSceneListLayer::init(size); }
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    /// The level of a pet's experience for its quality (from "courtyard_pet_level_exp").
    int lvFromeExp(std::int64_t exp, int quality) const;
    /// The pet template (names) and the level template the rows read; either may be null.
    void setTemplates(TemplateData* pets, TemplateData* levels) {
        pets_ = pets;
        levels_ = levels;
    }

private:
    engine::Ref<TemplateData> pets_;
    engine::Ref<TemplateData> levels_;
};

class Pet_HandBookScene : public engine::Make<Pet_HandBookScene, TableViewScene> {
public:
    void initView() override;
    void loadSceneData() override;
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override;

    Pet_HandBookCellLayer* list() const { return list_; }

private:
    void useTemplates();

    Pet_HandBookCellLayer* list_ = nullptr;  // child of the container
};
