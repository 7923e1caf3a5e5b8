#pragma once
// The formation editor (布阵): the party's roles on a three-by-three battle grid, a bench of
// the others and one substitute. The scene loads the grid template, asks for the formation,
// shows it in the editor's views and turns their drops into deploy requests.

#include "growth/formation/EmbattleTouchLayer.h"
#include "scene/bases/NavigationScene.h"
#include "widget/nodes/LayerActionDelegate.h"

class TemplateData;

class EmbattleScene : public engine::Make<EmbattleScene, NavigationScene>, public LayerActionDelegate {
public:
    static constexpr const char* kGridTemplate = "deploy_grid_type";

    bool init() { return NavigationScene::init(); }

    void initView() override;
    void loadSceneData() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void addAllNotification() override;
    /// A drop of the editor: (grid id, action, role).
    void layerActionDelegate(int gridId, int action, engine::Object* role) override;

    /// Builds the editor once the grid template is at hand; true when it is built.
    bool setView();
    void super_deploy_list(engine::Dictionary* reply);
    void super_deploy_faile(engine::Dictionary* reply);

    EmbattleTouchLayer* touchLayer() const { return touchLayer_.get(); }

private:
    engine::Ref<EmbattleTouchLayer> touchLayer_;
};
