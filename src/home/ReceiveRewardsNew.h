#pragma once
// The reward collection page (领取奖励): everything the player can collect now, one row each:
// the salary, the day stones, the xian-ling gift, the super gifts and the end gifts of game
// functions. The one-key button collects every gift row, one after the other.

#include <set>

#include "engine/controls/ControlButton.h"
#include "engine/controls/ScrollView.h"
#include "home/ReceiveRewardsItem.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/LayerActionDelegate.h"

class ReceiveRewardsNew : public engine::Make<ReceiveRewardsNew, HasBottomBaeScene>, public LayerActionDelegate {
public:
    static constexpr int kRowLayerId = 1;
    static constexpr int kOneKeyTag = 3;
    /// How long a one-key run waits for a collection's answer before it counts as refused.
    static constexpr float kCollectWaitSeconds = 5.0f;

    ~ReceiveRewardsNew() override;
    bool init();

    virtual engine::Array* getitemList() const { return itemList_; }
    virtual void setitemList(engine::Array* list) { itemList_ = list; }
    virtual engine::ControlButton* getoneKeyGet() const { return oneKeyGet_; }
    virtual void setoneKeyGet(engine::ControlButton* button) { oneKeyGet_ = button; }
    void layerActionDelegate(int tag, int type, engine::Object* object) override;

    void addAllNotification() override;
    void loadSceneData() override;

    /// The one-key button's handler.
    void action(engine::Object* button);
    bool isOneKeyRunning() const { return oneKey_; }
    ReceiveRewardsItem* currentRow() const { return current_; }
    engine::Node* container() const { return container_; }

protected:
    using Source = ReceiveRewardsItem::Source;

    /// The rows of the super gifts of a get_player_gift_all_info reply.
    void showSuperGifts(engine::Dictionary* reply);
    void game_function_end_gift(engine::Dictionary* reply);
    void is_player_get_xian_ling_gift(engine::Dictionary* reply);
    void is_can_get_camp_salary_new(engine::Dictionary* reply);
    void get_stone_new(engine::Dictionary* reply);

private:
    void requestLists();
    /// Replaces the rows of `source` with those of the list.
    void initList(engine::Dictionary* list, Source source);
    void upSit();
    void tryShowNoinfo();
    ReceiveRewardsItem* getNextReward() const;
    ReceiveRewardsItem* rowWithGiftId(int id) const;
    bool listed(const ReceiveRewardsItem* row) const;
    void removeRow(ReceiveRewardsItem* row);
    /// Stores the row's data as the gift being collected and sends its request; false when
    /// the row sends nothing.
    bool oneKeyGetGift(ReceiveRewardsItem* row, bool tapped);
    void tryGetNetReward();
    void collectNext();
    void endOneKey();
    /// A collection's answer for the row with this id (or, for 0, the super gift being
    /// collected) came back positive.
    void giftCollected(int giftId);
    void collectionRefused();

    void get_player_gift_all_info(engine::Dictionary* reply);
    void get_game_function_end_gift(engine::Dictionary* reply);
    void end_gift_random_award(engine::Dictionary* reply);
    void new_action_tip(engine::Object* type);
    void addGiftRow(const std::string& title, int awardType, int amount, int id, Source source, bool show);

    engine::ScrollView* scroll_ = nullptr;  // a child
    engine::Node* container_ = nullptr;  // a child of the scroll view
    ReceiveRewardsItem* current_ = nullptr;  // not retained; a row of itemList_
    ReceiveRewardsItem* paidDouble_ = nullptr;  // the row whose doubling was paid for
    bool oneKey_ = false;
    bool listsRequested_ = false;
    bool runHadRefusal_ = false;
    std::set<const ReceiveRewardsItem*> skipped_;  // rows a one-key run passed over
    engine::Ref<engine::Array> itemList_;
    engine::Ref<engine::ControlButton> oneKeyGet_;
};
