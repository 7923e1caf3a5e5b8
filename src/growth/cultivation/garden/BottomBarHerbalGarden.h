#pragma once
// The herbal garden's dew bar: the immortal dew the player holds (药园仙露xN) and the button
// that buys one more for ingots, with its price while purchases remain today.

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/nodes/BasicNode.h"

class BottomBarHerbalGardenDelegate {
public:
    virtual ~BottomBarHerbalGardenDelegate() = default;
    /// The buy button was pressed; `price` is the bar's price of the next dew.
    virtual void buyXianLu(int price) = 0;
};

class BottomBarHerbalGarden : public engine::Make<BottomBarHerbalGarden, BasicNode> {
public:
    static constexpr int kBuyTag = 3;
    static constexpr float kHeight = 124;

    bool init();

    virtual engine::ControlButton* getbuy() const { return buy_; }
    virtual void setbuy(engine::ControlButton* b) { buy_ = b; }
    virtual engine::Label* getspend() const { return spend_; }
    virtual void setspend(engine::Label* l) { spend_ = l; }
    virtual BottomBarHerbalGardenDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(BottomBarHerbalGardenDelegate* d) { delegate_ = d; }

    /// The dew count on the label.
    void upXianlu(int dew);
    /// The next purchase's price, on the price label.
    void upSpendIngot(int price);
    /// The buy button's state for `remaining` purchases left.
    void upRemainingPurchases(int remaining);
    void action(engine::Object* button);

    int price() const { return price_; }
    engine::Label* dewLabel() const { return dew_; }

private:
    void placePrice();

    engine::Label* dew_ = nullptr;  // a child
    engine::ControlButton* buy_ = nullptr;  // a child
    engine::Label* spend_ = nullptr;  // a child
    BottomBarHerbalGardenDelegate* delegate_ = nullptr;  // not owned: the garden, which owns the bar
    int price_ = 0;
};
