#pragma once
// The 194 × 194 icons of the icon-grid hubs, and `AwardButton`, an icon that hands out the
// items of a list one press at a time.

#include "engine/controls/ControlButton.h"
#include "engine/core/Value.h"
#include "widget/nodes/BasicNode.h"

class IconButtonDelegate {
public:
    virtual ~IconButtonDelegate() = default;
    /// An icon was pressed; `item` is the item handed out (or null), `icon` the icon.
    virtual void iconButtonAction(int what, engine::Dictionary* item, engine::Node* icon) = 0;
};

class IconButton : public engine::Make<IconButton, BasicNode> {
public:
    static constexpr float kSide = 194;

    bool init();
    /// Gives the icon its picture: a button centred on the icon's origin.
    void addButn(const char* image);
    /// The button's handler.
    /// The button's press; nothing when the touch dragged the list the icon stands in.
    void action(engine::Object* sender);
    virtual void doAction();

    virtual IconButtonDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(IconButtonDelegate* d) { delegate_ = d; }
    virtual engine::ControlButton* getbutn() const { return butn_; }
    virtual void setbutn(engine::ControlButton* b) { butn_ = b; }

private:
    IconButtonDelegate* delegate_ = nullptr;  // not owned
    engine::ControlButton* butn_ = nullptr;  // child
};

class AwardButton : public engine::Make<AwardButton, IconButton> {
public:
    bool init();
    void setTypeAndIcon(const char* type, const char* icon);
    /// Hands out the last item: while more than one is left it goes with 0 and leaves the
    /// list; the last one goes with 1 and stays.
    void doAction() override;

    virtual engine::Array* getItemList() const { return itemList_; }
    virtual void setItemList(engine::Array* list) { itemList_ = list; }
    virtual const char* getType() const { return type_; }
    virtual void setType(const char* type) { type_ = type; }

private:
    const char* type_ = nullptr;  // not copied
    engine::Ref<engine::Array> itemList_;
};
