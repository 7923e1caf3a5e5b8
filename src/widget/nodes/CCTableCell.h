#pragma once
// The table cells of every list: the base with its action delegate, the text cell with a
// title and a separator line, and the cell with one button.

#include "engine/controls/ControlButton.h"
#include "engine/controls/TableView.h"
#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "widget/nodes/CCTableCellBasicDelegate.h"

class CCTableCellBasic : public engine::Make<CCTableCellBasic, engine::TableViewCell> {
public:
    ~CCTableCellBasic() override { delegate_ = nullptr; }
    bool init() {
        delegate_ = nullptr;
        return engine::TableViewCell::init();
    }

    virtual CCTableCellBasicDelegate* getActionDelegate() const { return delegate_; }
    virtual void setActionDelegate(CCTableCellBasicDelegate* delegate) { delegate_ = delegate; }

private:
    CCTableCellBasicDelegate* delegate_ = nullptr;  // not owned
};

class CCTableCellText : public engine::Make<CCTableCellText, CCTableCellBasic> {
public:
    /// The row's size in the standard lists.
    static constexpr engine::Size kCellSize{720, 104};
    static constexpr int kTitleTag = 0;

    bool init();

    /// The row this cell shows; the table's data array keeps it alive.
    virtual engine::Dictionary* getData() const { return data_; }
    virtual void setData(engine::Dictionary* row) { data_ = row; }
    virtual engine::Node* getLine() const { return line_; }
    virtual void setLine(engine::Node* line) { line_ = line; }
    virtual engine::Label* getCellTitel() const { return title_; }
    virtual void setCellTitel(engine::Label* title) { title_ = title; }
    /// A button of the cell was pressed: tells the delegate its tag and the row.
    virtual void butnAction(engine::Node* sender);

private:
    engine::Dictionary* data_ = nullptr;  // not owned
    engine::Node* line_ = nullptr;  // a child
    engine::Label* title_ = nullptr;  // a child
};

class CCTableCellOneButtn : public engine::Make<CCTableCellOneButtn, CCTableCellText> {
public:
    static constexpr engine::Size kButtonSize{118, 86};
    static constexpr int kButtonTag = 1;

    bool init();

    virtual engine::ControlButton* getbtn_118() const { return button_; }
    virtual void setbtn_118(engine::ControlButton* button) { button_ = button; }

private:
    engine::Ref<engine::ControlButton> button_;  // also a child; placed by the concrete cell
};
