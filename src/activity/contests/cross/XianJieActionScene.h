#pragma once
// The cross-server hub (仙界活动): once the cross-server link is up and logged in, the icons of
// the escort, the championship contest the status picks, the store and the training rooms.

#include "scene/table/FunctionIconListScene.h"

class XianJieActionScene : public engine::Make<XianJieActionScene, FunctionIconListScene> {
public:
    bool init();
    void addAllNotification() override;
    void loadSceneData() override;
    /// No icons at creation: they come with the status.
    void addIcon() override {}
    void iconButtonAction(int index, engine::Dictionary* data, engine::Node* icon) override;

    void get_st_super_sport_status(engine::Dictionary* reply);
    void st_login(engine::Dictionary* reply);

    /// The last championship status; -1 until a reply has come.
    int sportStatus() const { return sportStatus_; }

private:
    int sportStatus_ = -1;
};
