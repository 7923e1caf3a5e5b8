#pragma once
// The list of item and reward screens: a dark background, a separator on top and rows 88
// high over a result list. Subclasses make the cells.

#include "widget/nodes/TableLayer.h"

class PackageSceneListLayer : public TableLayer {
public:
    static constexpr float kRowHeight = 88;

    /// The set-up step of subclasses, with the list's size.
    virtual bool init(engine::Size size);

    virtual engine::Array* getResultList() const { return resultList_; }
    virtual void setResultList(engine::Array* list) { resultList_ = list; }
    /// Replaces the rows and redraws the table.
    virtual void setList(engine::Array* list);

    engine::TableView* initTableView() override;
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override = 0;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

private:
    engine::Ref<engine::Array> resultList_;
};
