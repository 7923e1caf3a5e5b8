#pragma once
// The interception (护送取经 from the escort's ingot bar): the players who robbed this player
// lately and are escorting now, each with server, envoy and time to arrival, and 拦截 to rob
// that escort. Robberies of the day are counted; more are bought for 20 ingots.

#include "activity/contests/escort/HuSongListLayer.h"
#include "engine/controls/ControlButton.h"
#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/TableLayer.h"

/// An escort to intercept: "[nickname]  server", the envoy in its colour, the time left and
/// 拦截; the header row shows only its text.
class InterceptCell : public engine::Make<InterceptCell, HuSongCell> {
public:
    static constexpr int kInterceptTag = 3;

    bool init();

    virtual engine::Label* getshizhe() const { return envoy_; }
    virtual void setshizhe(engine::Label* l) { envoy_ = l; }

    void isFirstCell(bool first, const std::string& title);
    void upShiZhe(const std::string& name);
    engine::ControlButton* button() const { return button_; }

private:
    void action(engine::Object* button);
    engine::Label* envoy_ = nullptr;  // a child
    engine::ControlButton* button_ = nullptr;  // a child
};

class InterceptEnemyList : public engine::Make<InterceptEnemyList, TableLayer> {
public:
    static constexpr engine::Size kRowSize{720, 174};

    bool init();
    engine::TableView* initTableView() override;
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kRowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    /// Seconds to `arrival` on the cross-server host's clock.
    int getShengyu(int arrival) const;
    void setList(engine::Array* rows);
    /// The 拦截 button of the row on screen that shows `row`; null when none does.
    engine::ControlButton* buttonOf(const engine::Dictionary* row) const;
};

class InterceptEnemyScene : public engine::Make<InterceptEnemyScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    static constexpr int kBuyTag = 3;

    bool init();
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;

    virtual engine::Array* getst_player_id_list() const { return rows_; }
    virtual void setst_player_id_list(engine::Array* rows) { rows_ = rows; }
    void layerActionDelegate(int layerTag, int tag, engine::Object* object) override;

    void get_sttb_recent_rob_player(engine::Dictionary* reply);
    void st_take_bible_rob(engine::Dictionary* reply);
    void buy_sttb_rob_times(engine::Dictionary* reply);

    /// Buys robberies (after the confirmation).
    void action(engine::Object* sender);
    void upinterceptTimes(int times);

    int robberiesLeft() const { return robCount_; }
    InterceptEnemyList* list() const { return list_; }

private:
    void creatLanjieUI();

    int robCount_ = 0;
    int price_ = 0;
    engine::Ref<engine::Array> rows_;
    engine::Label* countText_ = nullptr;  // a child of the strip
    engine::ControlButton* buy_ = nullptr;
    InterceptEnemyList* list_ = nullptr;  // a child
};

/// The key under which a row's robbery goes out.
std::string robKey(const engine::Dictionary* row);
