/*
 * Shows the contestants as a drop-down list and reports the touched row by its index. The list's
 * data array drives everything: its size gives the row count, and each cell is filled from the
 * record at its index. The delegate must therefore look the index up in that same array, before
 * the data is replaced.
 */
#include "activity/contests/bets/SMDZBetTable.h"

#include "activity/contests/bets/BetRules.h"
#include "engine/graphics/Sprite.h"
#include "widget/util/Labels.h"
#include "widget/util/TouchPriorities.h"

bool BetTableCell::init() {
    if (!CCTableCellText::init()) return false;
    // The list's own separator, narrower than the row, under the centred title.
    if (engine::Node* line = getLine()) removeChild(line);
    auto* line = engine::NineSliceSprite::create("line_list_menu.png", engine::Rect(1, 0, 1, 1));
    if (line) {
        line->setPreferredSize({302, 2});
        line->setPosition(kMiddleX, 1);
        addChild(line, 1);
    }
    // Replaces the base cell's pointer to the line removed above; it becomes null when the picture
    // could not be made.
    setLine(line);
    if (engine::Label* title = getCellTitel()) {
        title->setAnchorPoint({0.5f, 0.5f});
        title->setPosition(kMiddleX, 38);
    }
    return true;
}

bool SMDZBetTable::init() {
    if (!TableLayer::init()) return false;
    setContentSize(kSize);
    if (auto* background = engine::NineSliceSprite::create("bg_list.png", engine::Rect(12, 12, 1, 1))) {
        background->setAnchorPoint({0, 0});
        // 352 is the content height of 342 plus twice kTableY, which allows for a margin of 5
        // below and above the table.
        background->setPreferredSize({kSize.width, 352});
        addChild(background);
    }
    return true;
}

engine::TableView* SMDZBetTable::initTableView() {
    engine::TableView* table = TableLayer::initTableView();
    if (!table) return nullptr;
    table->setPosition(0, kTableY);
    // The open list hangs over the rows below its head: it is asked before their buttons.
    table->setTouchPriority(touch_priority::kOpenDropDown);
    return table;
}

std::size_t SMDZBetTable::numberOfCellsInTableView(engine::TableView*) { return getData() ? getData()->size() : 0; }

engine::TableViewCell* SMDZBetTable::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // A cell that scrolled out is used again if there is one, so the data and title below must be
    // set on every pass, even for a null record, or the old contestant would stay visible.
    auto* cell = dynamic_cast<BetTableCell*>(table->dequeueCell());
    if (!cell) cell = BetTableCell::create();
    if (!cell) return nullptr;
    auto* record = getData() ? getData()->atAs<engine::Dictionary>(index) : nullptr;
    cell->setData(record);
    if (engine::Label* title = cell->getCellTitel()) {
        title->setString(bets::contestantTitle(record));
        shortenLabelToWidth(title, bets::kListTitleWidth);
    }
    return cell;
}

void SMDZBetTable::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    LayerActionDelegate* delegate = getLayerDelegate();
    // The index is signed, so a negative one is stopped here before it can be reported as a row.
    if (!delegate || !cell || cell->index() < 0) return;
    delegate->layerActionDelegate(kLayerTag, static_cast<int>(cell->index()), nullptr);
}
