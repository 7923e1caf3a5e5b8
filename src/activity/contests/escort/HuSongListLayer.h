#pragma once
// The escort list: while an escort runs, one row with the envoy's name and the time left to
// arrival, and below it the bottom panel with the escort's rewards, the blessing, the fame
// bonus and the two paid speed-ups. The list reports the speed-up buttons and the end of the
// countdown to the escort screen, which prices and sends them. The countdown row is also the
// base of the interception rows.
//
// `TangSengListLayer` and its `FetchCell` are a list of several escorts with a kill button on
// each row but the first.

#include <string>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/lists/TimerCell.h"
#include "widget/nodes/BasicCCLayer.h"
#include "widget/nodes/TableLayer.h"

/// A row counting down to the escort's arrival: "剩余时间   HH:MM:SS".
class HuSongCell : public engine::Make<HuSongCell, TimerCell> {
public:
    /// What the cell reports to its action delegate when the countdown reaches 0.
    static constexpr int kEndedTag = 30;

    bool init();
    void endTimer() override;
    std::string setTimer(int seconds) override;

    virtual engine::Label* gettiemtext() const { return time_; }
    virtual void settiemtext(engine::Label* label) { time_ = label; }

private:
    engine::Label* time_ = nullptr;  // a child
};

/// The panel under the escort row: rewards, fellowship, blessing, fame bonus and the
/// speed-ups (one step: tag 1, full: tag 2).
class HuSongBottomLayer : public engine::Make<HuSongBottomLayer, BasicCCLayer> {
public:
    static constexpr int kOneStepTag = 1;
    static constexpr int kFullTag = 2;

    bool init();

    virtual engine::Label* getrewardText() const { return reward_; }
    virtual void setrewardText(engine::Label* l) { reward_ = l; }
    virtual engine::Label* getblessText() const { return bless_; }
    virtual void setblessText(engine::Label* l) { bless_ = l; }
    virtual engine::Label* getdaoyuan() const { return fellowship_; }
    virtual void setdaoyuan(engine::Label* l) { fellowship_ = l; }
    virtual engine::Label* getfameADD() const { return fameBonus_; }
    virtual void setfameADD(engine::Label* l) { fameBonus_ = l; }
    virtual engine::ControlButton* getaccelerateButn() const { return accelerate_; }
    virtual void setaccelerateButn(engine::ControlButton* b) { accelerate_ = b; }
    virtual engine::ControlButton* getcompleteButn() const { return complete_; }
    virtual void setcompleteButn(engine::ControlButton* b) { complete_ = b; }

    /// A button was pressed: its tag goes to the delegate with the panel's tag.
    void action(engine::Object* button);
    /// Greys both speed-ups out and turns them off, or brings them back.
    void isFreezeButn(bool frozen);

private:
    engine::Label* reward_ = nullptr;  // children of the panel's node
    engine::Label* bless_ = nullptr;
    engine::Label* fellowship_ = nullptr;
    engine::Label* fameBonus_ = nullptr;
    engine::ControlButton* accelerate_ = nullptr;
    engine::ControlButton* complete_ = nullptr;
};

class HuSongListLayer : public engine::Make<HuSongListLayer, TableLayer>, public LayerActionDelegate {
public:
    static constexpr engine::Size kRowSize{720, 136};
    /// The table stands above the bottom panel, which takes this much of the list's foot.
    static constexpr float kTableFoot = 256;

    bool init() { return TableLayer::init(); }

    virtual HuSongCell* getfirstCell() const { return firstCell_; }
    virtual void setfirstCell(HuSongCell* cell) { firstCell_ = cell; }
    virtual int getleng() const { return rows_; }
    virtual void setleng(int rows) { rows_ = rows; }
    virtual std::int32_t getarrival_time() const { return arrival_; }
    virtual void setarrival_time(std::int32_t arrival) { arrival_ = arrival; }
    virtual const std::string& getshizheName() const { return envoyName_; }
    virtual void setshizheName(const std::string& name) { envoyName_ = name; }
    virtual HuSongBottomLayer* getbottom() const { return bottom_; }
    virtual void setbottom(HuSongBottomLayer* bottom) { bottom_ = bottom; }
    void layerActionDelegate(int layerTag, int tag, engine::Object* object) override;

    engine::TableView* initTableView() override;
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kRowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;

    /// Seconds to arrival on the cross-server host's clock, from the clocks of its login.
    int getShengyu() const;

protected:
    /// Tells the escort screen of `tag`, with the list's node tag as the layer tag.
    void tellScreen(int tag);

private:
    HuSongCell* firstCell_ = nullptr;  // the table's
    int rows_ = 0;
    std::int32_t arrival_ = 0;
    std::string envoyName_;
    HuSongBottomLayer* bottom_ = nullptr;  // a child
};

/// A row of the several-escort list: the countdown row with a kill button (击杀).
class FetchCell : public engine::Make<FetchCell, HuSongCell> {
public:
    static constexpr int kKillTag = 1;

    bool init();
    std::string setTimer(int seconds) override;

    virtual engine::ControlButton* getbtn_118() const { return kill_; }
    virtual void setbtn_118(engine::ControlButton* b) { kill_ = b; }

private:
    void action(engine::Object* button);
    engine::Ref<engine::ControlButton> kill_;
};

/// Several escorts: the player's own first, counting down, then rows to kill.
class TangSengListLayer : public engine::Make<TangSengListLayer, HuSongListLayer> {
public:
    static constexpr engine::Size kRowSize{720, 104};

    bool init() { return HuSongListLayer::init(); }
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kRowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
};
