#pragma once
// A row of the bag or the warehouse: the item's name and count with a sell button and a move
// button, or, as the last row while grids can still be bought, "未开启" with a buy button.

#include <string>

#include "widget/nodes/CCTableCell.h"

class ItemCell : public engine::Make<ItemCell, CCTableCellOneButtn> {
public:
    /// The buttons' tags, as the scene receives them in cellActionL.
    enum Button : int { kSell = 1, kMove = 2, kBuy = 3 };

    bool init();

    /// The titles of the sell and the move button.
    void setButtnTitel(const std::string& sell, const std::string& move);
    /// true: the buy row (only the buy button); false: an item row.
    void showByButn(bool buyRow);

    engine::ControlButton* moveButton() const { return move_; }
    engine::ControlButton* buyButton() const { return buy_; }

private:
    engine::ControlButton* addButton(const char* image, const std::string& title, engine::Size size, int tag);

    engine::ControlButton* move_ = nullptr;  // a child
    engine::ControlButton* buy_ = nullptr;  // a child
};
