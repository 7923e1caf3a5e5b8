#pragma once
// A seat of seal the demon: the member's avatar and name, with "加入" on the player's own
// row before he joins and "召唤" on a free seat once he has.

#include "activity/alliance/seal_demon/SealRules.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/CCTableCell.h"

class SealTheMagiCell : public engine::Make<SealTheMagiCell, CCTableCellText> {
public:
    static constexpr engine::Size kCellSize{720, 138};
    /// The buttons' tags, as the scene receives them in cellActionL.
    enum Button : int { kJoin = 1, kCall = 2 };

    bool init();

    virtual engine::ControlButton* getjoinButn() const { return join_; }
    virtual void setjoinButn(engine::ControlButton* button) { join_ = button; }
    virtual engine::ControlButton* getcallForButn() const { return call_; }
    virtual void setcallForButn(engine::ControlButton* button) { call_ = button; }
    virtual engine::Node* gethead() const { return head_; }
    virtual void sethead(engine::Node* node) { head_ = node; }

    /// Shows the seat as the player sees it.
    void upData(const seal::Seat& seat, bool joined, std::int64_t myId);
    void action(engine::Object* sender);

    const seal::Seat& seat() const { return seat_; }

private:
    engine::ControlButton* makeButton(const char* title, const char* image, int tag);

    engine::Ref<engine::ControlButton> join_;  // put into the cell when it shows
    engine::Ref<engine::ControlButton> call_;  // put into the cell when it shows
    engine::Node* head_ = nullptr;  // child
    seal::Seat seat_;
};
