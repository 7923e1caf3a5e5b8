#pragma once
// Three pictures that show how an account is bound to a game character; its last page's
// button returns to the verification code.

#include "scene/bases/QAVBgScene.h"
#include "widget/guide/GuideLayer.h"

class BoundGuideScene : public engine::Make<BoundGuideScene, QAVBgScene>, public GuideLayerDelegate {
public:
    bool init();
    void showEnd(engine::Node* guide) override;
};
