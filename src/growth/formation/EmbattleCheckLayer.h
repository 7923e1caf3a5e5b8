#pragma once
// The panels of the formation editor: the common panel (EmbattleCheckLayer) with its roles,
// grid records, items and selection; the battle grid of nine positions (EmbattleTopLayer) and
// the bench of eight heads below it (EmbattleBottomLayer). The pet quest screens' earlier
// assignment view builds its rows on the common panel too.

#include <json/json.h>

#include <vector>

#include "engine/core/Value.h"
#include "growth/formation/EmbattleRoleHead.h"
#include "widget/nodes/BasicCCLayer.h"

class EmbattleCheckLayer : public engine::Make<EmbattleCheckLayer, BasicCCLayer> {
public:
    bool init() { return BasicCCLayer::init(); }

    virtual engine::Array* getrole_list() const { return roles_.get(); }
    virtual void setrole_list(engine::Array* roles) { roles_ = roles; }
    virtual engine::Array* getplayer_grid() const { return grid_.get(); }
    virtual void setplayer_grid(engine::Array* grid) { grid_ = grid; }
    virtual engine::Array* getitemList() const { return items_.get(); }
    virtual void setitemList(engine::Array* items) { items_ = items; }
    virtual EmbattleRoleHead* getselectItem() const { return selected_; }
    virtual void setselectItem(EmbattleRoleHead* item) { selected_ = item; }
    using BasicCCLayer::initView;
    virtual void initView(int height, int level, const Json::Value& gridTemplate) {}
    /// The item under a world point, its picture hidden, as a drag copy; or null.
    virtual EmbattleRoleHead* getMoveItem(engine::Vec2 world) { return nullptr; }
    /// The item under a world point, or null.
    virtual EmbattleRoleHead* getCollisionItem(engine::Vec2 world) { return nullptr; }
    /// Selects the item under a world point (over nothing, clears the selection).
    virtual void upSelect(engine::Vec2 world) {}
    /// Whether an item lies under the point; when one does, it takes the head's picture.
    virtual bool canChange(engine::Vec2 world, EmbattleRoleHead* head) { return false; }
    /// Shows the roles it was given.
    virtual void upData() {}

    /// Deselects and forgets the selected item.
    void clearSelection();
    /// True when a world point lies inside the panel.
    bool containsWorld(engine::Vec2 world) const;

protected:
    /// The first item whose box contains the point (in this panel's space), or null.
    EmbattleRoleHead* itemAt(engine::Vec2 world) const;
    /// Selects `item`, deselecting the previous one.
    void select(EmbattleRoleHead* item);

private:
    engine::Ref<engine::Array> roles_;
    engine::Ref<engine::Array> grid_;
    engine::Ref<engine::Array> items_;
    EmbattleRoleHead* selected_ = nullptr;  // one of the items, not owned
};

/// The battle grid: nine positions in three columns from the right.
class EmbattleTopLayer : public engine::Make<EmbattleTopLayer, EmbattleCheckLayer> {
public:
    bool init();
    using EmbattleCheckLayer::initView;
    void initView(int height, int level, const Json::Value& gridTemplate) override;
    EmbattleRoleHead* getMoveItem(engine::Vec2 world) override;
    EmbattleRoleHead* getCollisionItem(engine::Vec2 world) override;
    void upSelect(engine::Vec2 world) override;
    bool canChange(engine::Vec2 world, EmbattleRoleHead* head) override;
    void upData() override;

    /// The grid record of a position, or null.
    engine::Dictionary* getplayerGridData(int gridId) const;
    /// The role of a role id among the deployed roles, or null.
    engine::Dictionary* getRoleData(std::int64_t roleId) const;
    void showChuShou(bool shown);
    /// Gives badges 1 to `count` (at most six) to the occupied positions in grid-id order.
    void setChuShou(int count);
    /// Hides every badge, then numbers the occupied positions.
    void upChushou();
    void setData() {}

    EmbattleItem* position(int gridId) const;

private:
    std::vector<EmbattleItem*> positions_;  // children, grid ids 1 to 9
};

/// The bench: eight heads in two rows of four.
class EmbattleBottomLayer : public engine::Make<EmbattleBottomLayer, EmbattleCheckLayer> {
public:
    bool init();
    using EmbattleCheckLayer::initView;
    void initView(int height, int level, const Json::Value& gridTemplate) override;
    EmbattleRoleHead* getMoveItem(engine::Vec2 world) override;
    EmbattleRoleHead* getCollisionItem(engine::Vec2 world) override;
    void upSelect(engine::Vec2 world) override;
    bool canChange(engine::Vec2 world, EmbattleRoleHead* head) override;
    void upData() override;

    EmbattleRoleHead* head(int index) const;

private:
    std::vector<EmbattleRoleHead*> heads_;  // children
};
