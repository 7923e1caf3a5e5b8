#pragma once
// One row of the pet quest list: the quest's name and hours, its difficulty with a figure per
// monster, its award icons, and by its state a button ("进入", "领取"), a countdown or a text.

#include <string>

#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "growth/pets/quests/PetQuestRules.h"
#include "widget/lists/Countdown.h"
#include "widget/nodes/CCTableCell.h"

class TaskListLayer : public engine::Make<TaskListLayer, CCTableCellOneButtn> {
public:
    static constexpr engine::Size kSize{720, 130};
    static constexpr int kNameTag = 100;
    static constexpr int kDifficultyTag = 103;
    static constexpr int kAwardsTag = 104;

    bool init();
    ~TaskListLayer() override;

    /// The button: tells the scene the row's state with the row's quest record.
    void butnAction(engine::Node* sender) override;

    virtual engine::Label* getname_and_time() const { return nameAndTime_; }
    virtual void setname_and_time(engine::Label* label) { nameAndTime_ = label; }
    virtual engine::Sprite* getdifficulty() const { return difficulty_; }
    virtual void setdifficulty(engine::Sprite* backdrop) { difficulty_ = backdrop; }
    virtual engine::Node* getawards() const { return awards_; }
    virtual void setawards(engine::Node* node) { awards_ = node; }
    virtual engine::Label* getless_time() const { return lessTime_; }
    virtual void setless_time(engine::Label* label) { lessTime_ = label; }
    virtual int getbtn_style() const { return style_; }
    virtual void setbtn_style(int style) { style_ = style; }
    virtual engine::Sprite* getdiff_text_img() const { return diffText_; }
    virtual void setdiff_text_img(engine::Sprite* image) { diffText_ = image; }
    virtual engine::Node* getxiaoren() const { return figures_; }
    virtual void setxiaoren(engine::Node* node) { figures_ = node; }
    virtual engine::Dictionary* getdata() const { return data_.get(); }
    virtual void setdata(engine::Dictionary* data) { data_ = data; }
    using CCTableCellText::getData;
    using CCTableCellText::setData;

    /// Counts down to `end`; only a running row counts.
    virtual void startTimer(Deadline end);
    virtual void stopTimer();
    virtual void endTimer() {}
    /// HH:MM:SS for `seconds`.
    virtual std::string setTimer(int seconds);

    /// Applies a row state: the button's title and whether it or the time label shows.
    void btn_style(int state);
    /// The tick: the time left, and a running row whose time is up turns collectable.
    void upTime();
    void onEnter() override;
    void onExit() override;
    /// Turns the button off while its request is out.
    void setWaiting(bool waiting);

    engine::ControlButton* button() const { return getbtn_118(); }
    /// The key of a quest's award request, while it is out.
    static std::string awardKey(std::int64_t questId);

private:
    /// Ticks while the row runs and is on the stage.
    void resumeTick();

    engine::Label* nameAndTime_ = nullptr;  // child
    engine::Sprite* difficulty_ = nullptr;  // child
    engine::Node* awards_ = nullptr;  // child
    engine::Label* lessTime_ = nullptr;  // child
    engine::Sprite* diffText_ = nullptr;  // child of the backdrop
    engine::Node* figures_ = nullptr;  // child of the backdrop
    engine::Ref<engine::Dictionary> data_;
    int style_ = pet_quests::kEnter;
    Deadline end_;
};
