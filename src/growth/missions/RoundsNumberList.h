#pragma once
// The rounds picker (请选择轮数): a panel at the bottom of the screen with the rows "1轮" to
// "10轮"; a chosen row sets the settings panel's rounds, a touch outside the panel closes it.

#include "engine/controls/Menu.h"
#include "engine/graphics/Node.h"
#include "widget/nodes/CCTableCell.h"

class RoundsNumberDelegate {
public:
    virtual ~RoundsNumberDelegate() = default;
    /// what 0: `rounds` were chosen; what 1: the picker closed without a choice (rounds -1).
    virtual void upRoundsNumber(int what, int rounds) = 0;
};

class RoundsNumberList : public engine::Make<RoundsNumberList, engine::Layer> {
public:
    static constexpr int kPanelTag = 2;
    static constexpr float kPanelHeight = 552;

    bool init();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    virtual RoundsNumberDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(RoundsNumberDelegate* d) { delegate_ = d; }
    virtual engine::Array* getItemList() const { return items_; }
    virtual void setItemList(engine::Array* items) { items_ = items; }

    /// The menu item of row `index` (showing index + 1 rounds).
    engine::MenuItemSprite* roundsItem(int index);
    /// The menu of `count` rows, each `rowHeight` high.
    engine::Menu* creatMenu(int count, int rowHeight);
    void menueSelect(engine::Object* item);

private:
    RoundsNumberDelegate* delegate_ = nullptr;  // not owned
    engine::Ref<engine::Array> items_;
};

/// The rounds an item stands for: its tag plus 1.
int getRoundsNumber(int itemTag);
/// Gives every item its plain look.
void allNormal(engine::Array* items);

/// One picker row in table-cell form: "%d轮" on white, gold when selected.
class RoundsNumberCell : public engine::Make<RoundsNumberCell, CCTableCellBasic> {
public:
    bool init();
    void setNumber(int rounds);
    void isSelect(bool selected);

    engine::Label* label() const { return label_; }
    engine::ColorLayer* layer() const { return layer_; }

private:
    engine::ColorLayer* layer_ = nullptr;  // a child
    engine::Label* label_ = nullptr;  // a child
};
