#pragma once
// The formation editor's body: the battle grid above, the bench below, the substitute chooser
// between them, and the drags of role heads from one to the other. A drop is reported to the
// scene as (grid id, action, role): 0 put on the grid, 1 take off the grid, 2 substitute.

#include <json/json.h>

#include "growth/formation/DropDownMenuForEmbattle.h"
#include "growth/formation/EmbattleCheckLayer.h"
#include "widget/nodes/LayerActionDelegate.h"
#include "widget/popup/TouchLayer.h"

class EmbattleTouchLayer : public engine::Make<EmbattleTouchLayer, TouchLayer>, public LayerActionDelegate {
public:
    static constexpr int kTouchPriority = -1;
    /// The drag copy's corner stands this far below and left of the finger.
    static constexpr float kHold = 57;

    bool init();

    virtual EmbattleRoleHead* getmoveHead() const { return moveHead_.get(); }
    virtual void setmoveHead(EmbattleRoleHead* head) { moveHead_ = head; }
    virtual engine::Dictionary* getdata() const { return data_.get(); }
    virtual void setdata(engine::Dictionary* reply) { data_ = reply; }
    virtual engine::Array* getshangzhengList() const { return deployed_.get(); }
    virtual void setshangzhengList(engine::Array* roles) { deployed_ = roles; }
    virtual engine::Array* getweiShangzhengList() const { return bench_.get(); }
    virtual void setweiShangzhengList(engine::Array* roles) { bench_ = roles; }
    virtual engine::Array* gettibuList() const { return candidates_.get(); }
    virtual void settibuList(engine::Array* roles) { candidates_ = roles; }
    virtual engine::Array* getplayer_grid() const { return grid_.get(); }
    virtual void setplayer_grid(engine::Array* grid) { grid_ = grid; }
    virtual engine::Dictionary* gettibuData() const { return substitute_.get(); }
    virtual void settibuData(engine::Dictionary* role) { substitute_ = role; }
    virtual LayerActionDelegate* getlayerAction() const { return action_; }
    virtual void setlayerAction(LayerActionDelegate* delegate) { action_ = delegate; }
    /// The substitute chooser's report: a role was chosen.
    void layerActionDelegate(int gridId, int action, engine::Object* role) override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void registerWithTouchDispatcher() override;

    /// Lays out the grid, the bench and the chooser for the player's level and the grid template.
    void initView(int level, const Json::Value& gridTemplate);
    /// Shows the formation reply given with setdata.
    void upGridData();
    /// Ends a drag: clears the selections and puts the dragged picture back.
    void upFaile();
    /// The roles of the reply with this "is_deploy", in reply order.
    engine::Array* getRoleList(int deploy) const;
    /// The roles of the reply that are not the main role, in reply order.
    engine::Array* getRoleListNoMainRole(engine::Dictionary* reply) const;
    void upMoveSit(engine::Vec2 world);
    void upMoveSelect(engine::Vec2 world);

    EmbattleTopLayer* topLayer() const { return top_; }
    EmbattleBottomLayer* bottomLayer() const { return bottom_; }
    DropDownMenuForEmbattle* dropDown() const { return dropDown_; }
    bool isDragging() const { return moveHead_ != nullptr && touching_; }

private:
    engine::Ref<EmbattleRoleHead> moveHead_;
    engine::Ref<engine::Dictionary> data_;
    engine::Ref<engine::Array> deployed_;
    engine::Ref<engine::Array> bench_;
    engine::Ref<engine::Array> candidates_;
    engine::Ref<engine::Array> grid_;
    engine::Ref<engine::Dictionary> substitute_;
    LayerActionDelegate* action_ = nullptr;  // the scene, not owned
    EmbattleTopLayer* top_ = nullptr;  // child
    EmbattleBottomLayer* bottom_ = nullptr;  // child
    DropDownMenuForEmbattle* dropDown_ = nullptr;  // child
    bool fromGrid_ = false;
    bool touching_ = false;  // a touch this layer took is under way
};
