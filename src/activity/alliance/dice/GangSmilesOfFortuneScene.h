#pragma once
// The alliance dice (帮派吉星高照): the alliance's daily six-dice game. Each throw is settled by
// the server at once (no reroll, no collect): the screen shows the throw's title and coin,
// the player's score today, the week's best day and the alliance's total, and a strip with
// the points of the last throw. The bottom bar opens the members' ranking.

#include <cstdint>

#include "activity/daily/fortune_dice/SmilesOfFortuneTop.h"
#include "link/RequestsOut.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/bars/ProgressBarLayer.h"

/// The base dice panel; its throw button reads "投掷".
class GangSmilesOfFortuneTop : public engine::Make<GangSmilesOfFortuneTop, SmilesOfFortuneTop> {
public:
    bool init() { return SmilesOfFortuneTop::init(); }

protected:
    void creatButn(int y) override;
};

class GangSmilesOfFortuneScene : public engine::Make<GangSmilesOfFortuneScene, HasBottomBaeScene>,
                                 public LayerActionDelegate {
public:
    static constexpr int kRankingTag = 0;

    bool init();
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    GangSmilesOfFortuneTop* panel() const { return panel_; }
    OnTextBlackBase* scoreStrip() const { return strip_; }
    int throwsLeft() const { return throwCount_; }

    void faction_roll_cake_info(engine::Dictionary* reply);
    void roll_cake(engine::Dictionary* reply);
    void faction_roll_cake_remain_times(engine::Dictionary* reply);
    void lookRanking(engine::Object* sender);

private:
    /// Whether the reply being handled answers a throw of this screen.
    bool throwAnswered();

    int throwCount_ = 0;
    RequestsOut<bool> throws_;  // this screen's throws out
    GangSmilesOfFortuneTop* panel_ = nullptr;  // child
    OnTextBlackBase* strip_ = nullptr;  // child
};
