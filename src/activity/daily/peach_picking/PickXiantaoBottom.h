#pragma once
// The panel under the peach list: the tree's level, who is deployed, the Monkey Kings held,
// and the button that summons one for ingots.

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/nodes/BasicNode.h"

class PickXiantaoBottomDelegate {
public:
    virtual ~PickXiantaoBottomDelegate() = default;
    /// The summon button was pressed.
    virtual void pickXiantaoBottom() = 0;
};

class PickXiantaoBottom : public engine::Make<PickXiantaoBottom, BasicNode> {
public:
    static constexpr engine::Size kSize{720, 270};
    static constexpr int kSummonTag = 6;

    bool init();

    virtual PickXiantaoBottomDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(PickXiantaoBottomDelegate* delegate) { delegate_ = delegate; }
    virtual engine::ControlButton* getZhaoHuan() const { return summon_; }
    virtual void setZhaoHuan(engine::ControlButton* button) { summon_ = button; }

    /// The tree's level (the panel shows level × 5 + 70).
    void upTaoshuLeve(int level);
    void upSpend(int ingots);
    void upRengShu(int deployed, int monkeys);
    void action(engine::Object* sender);

    engine::Label* levelLabel() const { return level_; }

private:
    engine::Label* addCaption(const std::string& text, float x, float y);

    PickXiantaoBottomDelegate* delegate_ = nullptr;  // not owned
    engine::ControlButton* summon_ = nullptr;  // child
    engine::Label* spend_ = nullptr;  // child
    engine::Label* deployed_ = nullptr;  // child
    engine::Label* monkeys_ = nullptr;  // child
    engine::Label* level_ = nullptr;  // child
    engine::Label* levelUnit_ = nullptr;  // child
};
