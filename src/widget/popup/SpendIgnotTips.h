#pragma once
// The ingot-spending confirmation: a modal dialog with a message, "go on" and "cancel".
// Go on runs the screen's callback with its data; both buttons report the cost to the
// delegate and close the dialog.

#include <cstdint>
#include <string>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/util/Handler.h"

class SpendIgnotTipsDelegate {
public:
    virtual ~SpendIgnotTipsDelegate() = default;
    /// `tag` is the pressed button's (2 go on, 3 cancel); `ingot` a `CCUInt` of the cost.
    virtual void spendIgnotTipsAction(int tag, engine::Object* ingot) = 0;
};

class SpendIgnotTips : public engine::Make<SpendIgnotTips, engine::Layer> {
public:
    enum ButtonTag { kGoOn = 2, kCancel = 3 };
    static constexpr int kMessageTag = 1;
    using GoOn = Handler<engine::Object*>;

    bool init();

    /// Shows `text` and remembers what go on runs, with `data` as its argument.
    void showSpendMesg(const std::string& text, GoOn onGoOn, engine::Object* data);
    template <class T>
    void showSpendMesg(const std::string& text, T* target, void (T::*selector)(engine::Object*), engine::Object* data) {
        showSpendMesg(text, GoOn(target, selector), data);
    }

    /// Both buttons' handler: go on runs the callback, then either reports and closes.
    void actionHanderl(engine::Object* sender);

    virtual engine::ControlButton* getgoOnButn() const { return goOnButn_; }
    virtual void setgoOnButn(engine::ControlButton* b) { goOnButn_ = b; }
    virtual engine::ControlButton* getcancelButn() const { return cancelButn_; }
    virtual void setcancelButn(engine::ControlButton* b) { cancelButn_ = b; }
    virtual const GoOn& getSelector() const { return goOn_; }
    virtual void setSelector(GoOn goOn) { goOn_ = std::move(goOn); }
    virtual engine::Object* getData() const { return data_; }
    virtual void setData(engine::Object* data) { data_ = data; }
    virtual SpendIgnotTipsDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(SpendIgnotTipsDelegate* d) { delegate_ = d; }
    virtual std::int32_t getIngot() const { return ingot_; }
    virtual void setIngot(std::int32_t ingot) { ingot_ = ingot; }

    engine::Label* message() const;

    bool onTouchBegan(engine::Touch& touch) override { return true; }

private:
    engine::Ref<engine::ControlButton> goOnButn_;
    engine::Ref<engine::ControlButton> cancelButn_;
    GoOn goOn_;
    engine::Ref<engine::Object> data_;
    SpendIgnotTipsDelegate* delegate_ = nullptr;  // not owned
    std::int32_t ingot_ = 0;
};
