#pragma once
// One row of the reward collection page: a gift to collect (salary, day stones, xian-ling
// gift, a super gift) or the end gift of a game function, with its title, its reward icons
// and its buttons.

#include "engine/controls/ControlButton.h"
#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "widget/nodes/BasicCCLayer.h"

class ReceiveRewardsItem : public engine::Make<ReceiveRewardsItem, BasicCCLayer> {
public:
    static constexpr engine::Size kSize{720, 273};
    /// Which answer the row came from; a new answer of the same source replaces its rows.
    enum class Source { EndGifts, SuperGifts, XianLing, Salary, DayStones };

    ~ReceiveRewardsItem() override;
    bool init();

    virtual engine::Dictionary* getdata() const { return data_; }
    virtual void setdata(engine::Dictionary* d) { data_ = d; }
    virtual engine::ControlButton* getrewardButn() const { return rewardButn_; }
    virtual void setrewardButn(engine::ControlButton* b) { rewardButn_ = b; }
    virtual engine::ControlButton* getfanbeiButn() const { return fanbeiButn_; }
    virtual void setfanbeiButn(engine::ControlButton* b) { fanbeiButn_ = b; }
    virtual engine::ControlButton* getbigButn() const { return bigButn_; }
    virtual void setbigButn(engine::ControlButton* b) { bigButn_ = b; }

    void initItem(engine::Dictionary* record);
    void initRewards(engine::Dictionary* giftInfo);
    /// Shows an end gift's buttons and values afresh from the row data.
    void upRewardData(engine::Dictionary* data);
    void initEndRewards();
    void creatEndRewardItem(int slot, std::int64_t value, int kind, engine::Node* node);
    void removeAllButn();
    void action(engine::Object* button);

    /// The row kind: 0 a gift, 1 an end gift.
    int kind() const;
    int giftId() const;
    Source source() const { return source_; }
    void setSource(Source s) { source_ = s; }
    engine::Node* rewards() const { return rewards_; }
    engine::Label* title() const { return title_; }

private:
    engine::Ref<engine::Dictionary> data_;
    engine::Ref<engine::ControlButton> rewardButn_, fanbeiButn_, bigButn_;
    engine::Node* rewards_ = nullptr;  // a child
    engine::Label* title_ = nullptr;  // a child
    Source source_ = Source::SuperGifts;
};
