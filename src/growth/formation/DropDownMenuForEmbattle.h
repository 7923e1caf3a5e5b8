#pragma once
// The formation editor's substitute chooser (替补): a head with the substitute's name and a
// drop button, and a list of the roles that may stand in; choosing one reports it.

#include "engine/controls/ControlButton.h"
#include "engine/controls/TableView.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicCCLayer.h"
#include "widget/nodes/CCTableCell.h"

class DropDownMenuForEmbattleCell : public engine::Make<DropDownMenuForEmbattleCell, CCTableCellBasic> {
public:
    bool init();
    virtual engine::Dictionary* getData() const { return data_.get(); }
    virtual void setData(engine::Dictionary* role) { data_ = role; }
    virtual engine::Label* getCellTitel() const { return title_; }
    virtual void setCellTitel(engine::Label* title) { title_ = title; }

private:
    engine::Ref<engine::Dictionary> data_;
    engine::Label* title_ = nullptr;  // child
};

class DropDownMenuForEmbattle : public engine::Make<DropDownMenuForEmbattle, BasicCCLayer>,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    static constexpr int kDropButtonTag = 1;
    static constexpr float kRowHeight = 76;
    static constexpr float kHeadHeight = 62;

    bool init() { return BasicCCLayer::init(); }

    virtual engine::Array* getdata() const { return data_.get(); }
    virtual void setdata(engine::Array* roles) { data_ = roles; }

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    using BasicCCLayer::initView;
    void initView(int width, int height);
    /// Shows a role's name in the head; nothing without a role.
    void setTibuString(engine::Dictionary* role);
    void upText(const std::string& text);
    void showList();
    void hideList();
    /// The drop button: opens or closes the list.
    void action(engine::Object* sender);

    bool isOpen() const { return open_; }
    engine::Label* nameLabel() const { return name_; }
    engine::ControlButton* dropButton() const { return dropButton_; }
    engine::TableView* table() const { return table_; }

private:
    engine::Ref<engine::Array> data_;
    bool open_ = false;
    int width_ = 0;
    int height_ = 0;
    engine::Label* name_ = nullptr;  // child
    engine::ControlButton* dropButton_ = nullptr;  // child
    engine::NineSliceSprite* list_ = nullptr;  // child, the list panel
    engine::TableView* table_ = nullptr;  // child of the list panel
};
