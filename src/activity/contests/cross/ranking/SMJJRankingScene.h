#pragma once
// The arena ranking (神魔竞技 排名): the cross-server arena's players group by group, A组 to
// H组, opening on the player's own group; the player's rank and score, when the
// gods-and-demons championship starts, and the ranking award once it is due.

#include "activity/contests/cross/ranking/SMJJRankingBottomLayer.h"
#include "activity/contests/cross/ranking/SMJJRankingTop.h"
#include "scene/table/TableViewScene.h"
#include "widget/nodes/CCTableCell.h"

/// One player of the listed group: rank, name, level and score.
class SMJJRankingCell : public engine::Make<SMJJRankingCell, CCTableCellText> {
public:
    static constexpr engine::Size kSize{720, 90};

    bool init();

    virtual engine::Label* getrankText() const { return rankText_; }
    virtual void setrankText(engine::Label* label) { rankText_ = label; }
    virtual engine::Label* getleveText() const { return leveText_; }
    virtual void setleveText(engine::Label* label) { leveText_ = label; }
    virtual engine::Label* getintegralText() const { return integralText_; }
    virtual void setintegralText(engine::Label* label) { integralText_ = label; }

    /// Shows one record of "score_ranks".
    void show(const engine::Dictionary* record, const std::string& scoreWord);

private:
    engine::Label* rankText_ = nullptr;  // a child
    engine::Label* leveText_ = nullptr;  // a child
    engine::Label* integralText_ = nullptr;  // a child
};

class SMJJRankingScene : public engine::Make<SMJJRankingScene, TableViewScene>,
                         public LayerActionDelegate,
                         public GuideLayerDelegate {
public:
    static constexpr float kPagerHeight = 154;
    static constexpr float kTableY = 323;
    static constexpr engine::Vec2 kStartLine{360, 249};

    bool init();
    void addAllNotification() override;
    void loadSceneData() override;

    virtual engine::Array* getscore_ranks() const { return getData(); }
    virtual void setscore_ranks(engine::Array* records) { setData(records); }
    void showEnd(engine::Node*) override {}
    /// A page came into view: asks for its group's ranking.
    void showPage(engine::Object* group) override;
    /// The award bar's claim button.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return SMJJRankingCell::kSize; }
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    void cellActionL(int, engine::Object*) override {}

    void get_player_stss_group_score(engine::Dictionary* reply);
    void get_stss_score_rank(engine::Dictionary* reply);
    void get_stss_rank_award(engine::Dictionary* reply);
    /// Opens the pager on the page of `group`.
    void firstGotoPage(int group);

    SMJJRankingTop* rankingTop() const { return rankingTop_; }
    SMJJRankingBottomLayer* bottomLayer() const { return bottomLayer_; }
    engine::Label* startLine() const { return startLine_; }

private:
    /// The award bar as the group-score reply sets it.
    void showAward(engine::Dictionary* reply);

    SMJJRankingTop* rankingTop_ = nullptr;  // a child, made with the first group-score reply
    SMJJRankingBottomLayer* bottomLayer_ = nullptr;  // a child, the same
    engine::Label* startLine_ = nullptr;  // a child, the same
};
