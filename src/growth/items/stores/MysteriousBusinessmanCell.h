#pragma once
// An offer's row at the mysterious merchant: its name and count, its price in ingots or
// coins, and the buy button, or "已购买" once it is bought.

#include "engine/graphics/Sprite.h"
#include "widget/nodes/CCTableCell.h"

class MysteriousBusinessmanCell : public engine::Make<MysteriousBusinessmanCell, CCTableCellOneButtn> {
public:
    static constexpr engine::Size kSize{720, 126};

    bool init();
    /// Shows the price: `ingots` in yellow beside the ingot icon, else in white beside the coin icon.
    void upSpend(bool shown, bool ingots, int amount);
    /// The buy button while on sale, else the bought label.
    void showOnSale(bool onSale, bool bought);

private:
    engine::Label* bought_ = nullptr;  // a child
    engine::Sprite* currency_ = nullptr;  // a child
    engine::Label* price_ = nullptr;  // a child
};
