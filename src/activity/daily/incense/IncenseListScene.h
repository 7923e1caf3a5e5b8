#pragma once
// The list every incense screen shares: a row for each kind of incense of the screen's
// template with its price and reward, "上香" on each, and the day's end when no offering is
// left. One offering is out at a time; its notice says whether it went through.

#include <optional>
#include <vector>

#include "activity/daily/incense/IncenseRules.h"
#include "scene/table/TableViewScene.h"

class BurnIncenseCell;

class IncenseListScene : public engine::Make<IncenseListScene, TableViewScene> {
public:
    bool init();

    void addAllNotification() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return offerings_.size(); }
    void cellActionL(int tag, engine::Object* data) override {}

    /// The offering of the last pressed button, if any.
    virtual const incense::Offering* getShangXiangItem() const;
    virtual void setShangXiangItem(std::optional<std::size_t> row) { selected_ = row; }
    /// "祝福10次"; Lord Guan's blessing is his own.
    virtual std::string getZhuFu(int count);
    virtual void initCellData(BurnIncenseCell* cell, const incense::Offering& offering);
    virtual void upRemain_insense_times(int remaining);
    /// The rows afresh from the screen's template.
    virtual void getListData();
    virtual engine::Sprite* setJiShenackground(const std::string& image);

    void incenseSuccsee(engine::Dictionary* notice);

    int remaining() const { return remaining_; }
    const std::vector<incense::Offering>& offerings() const { return offerings_; }

protected:
    /// The screen's template: "mars_offerings" (true) or "faction_offerings".
    void setTemplateChoice(bool mars) { mars_ = mars; }
    const char* templateType() const { return mars_ ? "mars_offerings" : "faction_offerings"; }
    /// Makes the offering of row `row`: confirmed first when it names ingots; `send` sends
    /// the screen's request for an offering id.
    void offer(std::size_t row, void (*send)(int offeringId));

private:
    int remaining_ = 0;
    bool mars_ = false;
    bool offeringOut_ = false;
    std::optional<std::size_t> selected_;
    std::vector<incense::Offering> offerings_;
};
