#pragma once
// 仙盟活动: the cross-server alliance's tree, donation and shop, each shown from an alliance
// level; the buttons are made again whenever the hub comes back on screen.

#include <vector>

#include "scene/table/FunctionIconListScene.h"
#include "widget/button/CCButton.h"

class ImmortalFactionActivityScene : public engine::Make<ImmortalFactionActivityScene, FunctionIconListScene> {
public:
    /// The templates the alliance screens read, asked for when missing.
    static constexpr const char* kTemplates[] = {
        "card_soul",        "st_union_job", "st_union_level", "item", "gift_type", "st_union_tree_level_info",
        "st_union_function"};

    ~ImmortalFactionActivityScene() override;

    void onEnterTransitionDidFinish() override;
    /// The hub asks nothing of its own: its buttons come from the stored alliance level.
    void loadSceneData() override {}
    void processData(SCENETYPE, DATATYPE, engine::Dictionary*) override {}
    void initView() override;
    virtual void iconButtonAction(CCButton* button);

    /// Removes the buttons there are and places those of the stored alliance level.
    void createBtn();
    void changeScene(engine::Object*) {}

    const std::vector<CCButton*>& buttons() const { return buttons_; }

private:
    std::vector<CCButton*> buttons_;  // children while listed
};
