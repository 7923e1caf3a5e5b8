#pragma once
// A good's row in the cross-server store: its picture, name and remaining stock, its unit
// price in daoyuan or ingots, the quantity chooser (minus, count, plus) and the buy button.

#include "engine/graphics/Sprite.h"
#include "growth/items/stores/StoreRules.h"
#include "widget/nodes/CCTableCell.h"

class XianJieStoreCell : public engine::Make<XianJieStoreCell, CCTableCellOneButtn> {
public:
    static constexpr engine::Size kSize{720, 214};
    enum Button : int { kBuy = 1, kPlus = 5, kMinus = 6 };

    bool init();

    virtual int getbuyNumber() const { return buyNumber_; }
    virtual void setbuyNumber(int n);
    virtual int getgold() const { return gold_; }
    virtual void setgold(int v) { gold_ = v; }
    virtual int getdaoyuan() const { return daoyuan_; }
    virtual void setdaoyuan(int v) { daoyuan_ = v; }
    virtual engine::Node* getmaskLayer() const { return mask_; }
    virtual void setmaskLayer(engine::Node* n) { mask_ = n; }
    virtual engine::Sprite* geticon() const { return icon_; }
    virtual void seticon(engine::Sprite* s) { icon_ = s; }
    virtual engine::Label* getwupinNameText() const { return name_; }
    virtual void setwupinNameText(engine::Label* l) { name_ = l; }
    virtual engine::Label* getshengYuNumText() const { return stockText_; }
    virtual void setshengYuNumText(engine::Label* l) { stockText_ = l; }
    virtual engine::Label* getbuyNumText() const { return quantityText_; }
    virtual void setbuyNumText(engine::Label* l) { quantityText_ = l; }
    virtual engine::Label* getgoldText() const { return priceText_; }
    virtual void setgoldText(engine::Label* l) { priceText_ = l; }

    /// Reports the buy button with the row's good.
    void butnAction(engine::Node* sender) override;
    /// Plus and minus.
    void action(engine::Object* button);

    /// The good's picture (none: the picture hides).
    void setIconImage(const std::string& picture);
    /// The unit price, in ingots or daoyuan (none: no price shown).
    void showPrice(const stores::GoodPrice& price);
    /// Whether the buy button takes touches.
    void canBuy(bool buyable);
    void setShengYuNum(int stock);
    int stock() const { return stock_; }

private:
    engine::Node* mask_ = nullptr;  // a child
    engine::Sprite* icon_ = nullptr;  // a child
    engine::Label* name_ = nullptr;  // a child
    engine::Label* stockText_ = nullptr;  // a child
    engine::Label* quantityText_ = nullptr;  // a child
    engine::Label* priceText_ = nullptr;  // a child
    engine::Label* spendText_ = nullptr;  // a child
    engine::Sprite* currency_ = nullptr;  // a child
    int stock_ = 0, buyNumber_ = 0, gold_ = 0, daoyuan_ = 0;
};
