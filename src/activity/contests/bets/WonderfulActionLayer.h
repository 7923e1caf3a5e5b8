#pragma once
// A scrolling list layer for contest bet rows and its row (stage, target, a drop-down head, a
// "已下注" mark and a "下注" button). No page shows them: the contest pages use `BetItem`.

#include "engine/controls/ControlButton.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Value.h"
#include "widget/choice/DropDownChooseMenu.h"
#include "widget/nodes/BasicCCLayer.h"

class WonderfulActionLayer : public engine::Make<WonderfulActionLayer, BasicCCLayer> {
public:
    /// The top and the bottom bar together.
    static constexpr float kBarsHeight = 204;

    bool init();

    virtual engine::Array* getlist() const { return list_; }
    virtual void setlist(engine::Array* list) { list_ = list; }

    engine::ScrollView* scroll() const { return scroll_; }
    engine::Node* content() const { return content_; }

private:
    engine::Ref<engine::Array> list_;
    engine::ScrollView* scroll_ = nullptr;  // child
    engine::Node* content_ = nullptr;  // in the scroll view
};

class WonderfulActionItem : public engine::Make<WonderfulActionItem, BasicCCLayer>, public LayerActionDelegate {
public:
    /// What the row reports, as the sender tag (the layer tag is 0).
    enum Report { kBetPressed = 0, kDropDownPressed = 1 };
    static constexpr engine::Size kSize{720, 104};

    bool init();
    /// The drop-down head was pressed.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;
    /// The bet button's handler.
    void betAction(engine::Object* sender);

    DropDownTopButn* head() const { return head_; }
    engine::ControlButton* betButton() const { return bet_; }

private:
    DropDownTopButn* head_ = nullptr;  // child
    engine::ControlButton* bet_ = nullptr;  // child
};
