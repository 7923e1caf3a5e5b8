#pragma once
// The function hall (功能大厅): the icons of the daily features that the game server has
// opened, with the number of fortune runes left on the rune icon.

#include "scene/table/FunctionIconListScene.h"

class FunctionHallScene : public engine::Make<FunctionHallScene, FunctionIconListScene> {
public:
    static constexpr int kBadgeTag = 100;
    static constexpr int kBadgeLabelTag = 1;
    /// The templates the courtyard pet screens need, fetched on the first start.
    static constexpr const char* kFirstStartTemplates[] = {"courtyard_pet_quest", "item", "courtyard_pet_quest_monster",
                                                           "courtyard_pet_skill", "courtyard_pet"};
    static constexpr const char* kFirstLoginSetting = "bIsFirstLogin";

    bool init();
    void addIcon() override;
    void addAllNotification() override;
    void loadSceneData() override {}
    void onEnter() override;
    void iconButtonAction(int index, engine::Dictionary* item, engine::Node* icon) override;

    /// The icon with the tag in the grid, or null.
    engine::Node* iconByTag(int tag) const;

protected:
    void runeCount(engine::Dictionary* reply);

private:
    void fetchFirstStartTemplates();
    void moralAwardDone();
};
