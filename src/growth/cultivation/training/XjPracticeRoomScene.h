#pragma once
// The seats of one cross-server training room (仙界练功房): the players on them, a free seat
// to sit on, seats to seize and one's own to leave; a panel with the accumulated experience,
// the seizures left today and the practice time that remains.

#include <json/json.h>

#include <vector>

#include "engine/controls/TableView.h"
#include "growth/cultivation/training/TrainingRules.h"
#include "scene/bases/NavigationScene.h"
#include "widget/button/CCButton.h"
#include "widget/lists/Countdown.h"

class XjPracticeRoomLayer : public engine::Make<XjPracticeRoomLayer, engine::Layer>,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    static constexpr int kPanelTag = 1000;
    static constexpr int kExperienceTag = 101, kSeizuresTag = 102, kTimeTag = 103;
    static constexpr float kRowHeight = 130;

    bool init(int quality, const Json::Value& roles, std::int64_t ownId, int selfRoomQuality, int practiceFlag);
    ~XjPracticeRoomLayer() override;

    std::size_t numberOfCellsInTableView(engine::TableView*) override { return rows_.size(); }
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;

    bool onTouchBegan(engine::Touch&) override { return true; }
    void onEnter() override;
    void onExit() override;

    void startTimer(int seconds);
    void stopTimer();
    void upTime();
    static std::string setTimer(int seconds);
    std::string getRoleHead(std::int64_t roleId) const { return training::roleHead(roles_, roleId); }

    // The replies.
    void getPracticeRoomInfo(engine::Dictionary* reply);
    void getPracticeEvenData(engine::Dictionary* reply);
    void getPracticeRoomExp(engine::Dictionary* reply);
    void LeaveEven(engine::Dictionary* reply);
    void buyBattleCountEven(engine::Dictionary* reply);
    void getPracticeInfo(engine::Dictionary* reply);
    /// Every button of the screen, by its kind.
    void PlayerEven(CCButton* button);

    const std::vector<training::SeatRow>& rows() const { return rows_; }
    int selfRoomQuality() const { return player_.roomQuality; }
    int practiceFlag() const { return player_.practiceFlag; }
    engine::TableView* table() const { return table_; }

private:
    /// The room as requests name it (the common room is 100).
    int requestQuality() const { return training::wireQuality(index_); }
    void askRoomInfo();
    engine::Label* panelLabel(int tag) const;
    void showSeizures(int left);
    static void show(const char* key);

    int index_ = 0;
    int seats_ = 0;
    Json::Value roles_;
    training::Practiser player_;
    Deadline practiceEnd_;
    std::vector<training::SeatRow> rows_;
    engine::TableView* table_ = nullptr;  // a child
    engine::Label* count_ = nullptr;  // a child of the stars
};

class XjPracticeRoomScene : public engine::Make<XjPracticeRoomScene, NavigationScene> {
public:
    bool init(int quality, int selfRoomQuality, int practiceFlag);
    void initView() override;
    /// The opening requests: the rooms and this room's seats, and the heads' template.
    virtual void askRoom();

    XjPracticeRoomLayer* layer() const { return layer_; }

private:
    int quality_ = 0, selfRoomQuality_ = 0, practiceFlag_ = 0;
    XjPracticeRoomLayer* layer_ = nullptr;  // a child
};
