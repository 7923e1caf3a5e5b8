#pragma once
// The sweep result panel (扫荡结果): what a sweep brought, summed over its rounds: experience,
// coins, skill points and the blessing, then the items merged by id with their names, two
// labels a row.

#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "growth/missions/MissionRules.h"
#include "records/TemplateData.h"
#include "widget/nodes/BasicNode.h"

class MissionEnd : public engine::Make<MissionEnd, BasicNode> {
public:
    bool init();

    /// The "item" template, which names the items; may be missing (the names are empty then).
    virtual TemplateData* getTemplateData() const { return template_; }
    virtual void setTemplateData(TemplateData* t) { template_ = t; }
    virtual engine::Array* getNodeList() const { return nodes_; }
    virtual void setNodeList(engine::Array* nodes) { nodes_ = nodes; }
    virtual engine::Array* getAward_ingot_id_list() const { return items_; }
    virtual void setAward_ingot_id_list(engine::Array* items) { items_ = items; }
    virtual engine::Color3 getAwardColor() const { return awardColour_; }
    virtual void setAwardColor(engine::Color3 c) { awardColour_ = c; }
    virtual engine::Color3 getgoodsColor() const { return goodsColour_; }
    virtual void setgoodsColor(engine::Color3 c) { goodsColour_ = c; }
    virtual int getrole_id() const { return roleId_; }
    virtual void setrole_id(int id) { roleId_ = id; }

    /// Sums the round records (once) and lays out the labels.
    void setData(engine::Array* records);
    /// Adds one round's record to the sums.
    void getMissData(engine::Dictionary* record);
    /// Builds and places the labels.
    void upNodeList();
    /// The items' total count.
    int getItemNum() const;

    const missions::SweepSums& sums() const { return sums_; }

private:
    engine::Ref<TemplateData> template_;
    engine::Ref<engine::Array> nodes_;
    engine::Ref<engine::Array> items_;
    engine::Color3 awardColour_{255, 242, 0};
    engine::Color3 goodsColour_{27, 141, 228};
    int roleId_ = 0;
    missions::SweepSums sums_;
    engine::Label* title_ = nullptr;  // a child
};
