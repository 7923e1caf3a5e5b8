#pragma once
// The cornucopia (聚宝盆): ingots turned into copper coins, a few times a day; each use is
// confirmed for its price first.

#include "activity/daily/cornucopia/CornucopiaLayer.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/LayerActionDelegate.h"

class CornucopiaScene : public engine::Make<CornucopiaScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    bool init();

    void addAllNotification() override;
    void loadSceneData() override;
    /// The use button.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    void upInfo(engine::Dictionary* reply);
    void agate_list(engine::Dictionary* reply);
    void agate_use(engine::Dictionary* reply);

    int usesLeft() const { return usesLeft_; }

private:
    CornucopiaLayer* layer_ = nullptr;  // child
    int price_ = 0;
    int usesLeft_ = 0;
};
