#pragma once
// Fishing (钓鱼): one fish hook a cast, and the last catch in a panel under the pond. The
// hook count and the casts come back through processData, not as notifications.

#include "scene/bases/HasBottomBaeScene.h"
#include "widget/button/GHButton.h"

class FishScene : public engine::Make<FishScene, HasBottomBaeScene>, public OnClickListener {
public:
    static constexpr int kHookCountSize = 36;

    bool init();
    void initView() override;
    /// Every finished entry asks for the hook count, and for the item names while they are
    /// missing.
    void onEnterTransitionDidFinish() override;
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override;
    /// The cast button: sent at once, the server counts the hooks; one cast out at a time.
    void onClick(engine::Object* sender) override;

    /// Shows the catch, or asks for the item names first.
    void showAward(int itemId, int number);

    engine::Label* hookCount() const { return hookCount_; }

private:
    void showCast(engine::Dictionary& reply);

    engine::Label* hookCount_ = nullptr;  // child
    engine::Label* catchLabel_ = nullptr;  // child of the panel
    engine::Node* catchPanel_ = nullptr;  // child
    GHButton* castButton_ = nullptr;  // child
};
