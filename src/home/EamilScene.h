#pragma once
// The mailbox (信件): the player's stored notices, one row each; tapping a row shows the whole
// notice and deletes it, so every notice listed is unread.

#include "home/EamilTableLayer.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/LayerActionDelegate.h"

class EamilScene : public engine::Make<EamilScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    static constexpr int kListZ = 1;
    static constexpr int kNoticeZ = 2;

    bool init();
    void addAllNotification() override;
    void loadSceneData() override;
    /// The store holds new notices: (re)builds the one list.
    void emailUp(engine::Object* object);
    void upEmailTips(int count);
    void layerActionDelegate(int tag, int index, engine::Object* record) override;

    EamilTableLayer* listLayer() const { return list_; }

private:
    EamilTableLayer* list_ = nullptr;  // a child
};
