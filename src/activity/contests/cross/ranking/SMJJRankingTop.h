#pragma once
// The arena ranking's group pager: eight pages, A组 to H组, each naming its group over the
// player's own group, rank and score; two arrows and a swipe turn them, and every turn tells
// the delegate which group is now shown.

#include "engine/graphics/Label.h"
#include "widget/guide/GuideLayer.h"
#include "widget/nodes/BasicNode.h"

/// One page of the pager.
class SMJJRankingTopCell : public engine::Make<SMJJRankingTopCell, BasicNode> {
public:
    bool init();

    virtual engine::Label* getgroupText() const { return groupText_; }
    virtual void setgroupText(engine::Label* label) { groupText_ = label; }
    virtual engine::Label* getmyRanking() const { return myRanking_; }
    virtual void setmyRanking(engine::Label* label) { myRanking_ = label; }

    /// The text of group 31 ... 38 ("A组" ... "H组"), empty for other values.
    std::string getGroup(int group) const;
    /// The player's own group, rank and score from the group-score reply.
    void addData(engine::Dictionary* reply);

private:
    engine::Label* groupText_ = nullptr;  // a child
    engine::Label* myRanking_ = nullptr;  // a child
};

class SMJJRankingTop : public engine::Make<SMJJRankingTop, GuideLayer> {
public:
    static constexpr engine::Size kPageSize{584, 154};
    static constexpr float kPagesX = 68;
    static constexpr int kArrowZ = 3;

    bool init();

    /// One page per element (the group-score reply, once per group).
    void addShowList(engine::Array* replies) override;
    engine::Node* getSprite(const std::string& name, int index) override;
    /// Turns to `page` (held to 1 ... 8) and tells the delegate the group now shown.
    void gotoPage(int page) override;
    /// A release: a drag of 21 points or more turns the page; a shorter one (a tap, on an
    /// arrow too) only snaps back and asks nothing.
    void onTouchEnded(engine::Touch& touch) override;
    bool onTouchBegan(engine::Touch& touch) override;

    /// The arrows' handler (tag 1 left, 2 right); nothing until the pages exist.
    void action(engine::Object* sender);
    /// The text of the group of page index 0 ... 7 ("A组" ... "H组"), empty for other values.
    std::string getGroup(int index) const;
    /// The group of page `p`, as the server numbers it.
    int showGrop(int p) const;

private:
    float touchStartX_ = 0;
};
