#pragma once
// The earlier form of a pet quest's assignment, which no screen opens: a row of three slots
// above a row of the quest's pets, with heads dragged from the lower row into the upper one
// or out of it. Every change updates the scene's used pets and goes to the server.

#include <json/json.h>

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "growth/formation/EmbattleCheckLayer.h"
#include "growth/formation/EmbattleRoleHead.h"
#include "widget/popup/TouchLayer.h"

/// A pet's head: its frame (from its quality text) over an empty slot, a cover and a mark.
class pet_Head : public engine::Make<pet_Head, EmbattleRoleHead> {
public:
    static constexpr engine::Size kSize{137, 135};

    bool init() { return EmbattleRoleHead::init(); }
    void initView() override;
    /// Shows the pet: its frame "宠物框_<quality>.png" and its id.
    void setPet(int petId, const std::string& quality);
    EmbattleRoleHead* copyEmbattleRoleHead() override;

    int petId() const { return petId_; }
    const std::string& qualityText() const { return quality_; }
    int number() const { return number_; }
    void setNumber(int n) { number_ = n; }

private:
    engine::Sprite* frame_ = nullptr;  // child
    int petId_ = 0;
    std::string quality_;
    int number_ = 0;
};

/// One row of heads, laid out from the middle.
class pet_bottomLayer : public engine::Make<pet_bottomLayer, EmbattleCheckLayer> {
public:
    bool init();
    /// `count` empty heads in a row `height` high; with a title picture when one is given.
    void initRow(int count, int height, const char* title);
    EmbattleRoleHead* getMoveItem(engine::Vec2 world) override;
    EmbattleRoleHead* getCollisionItem(engine::Vec2 world) override;
    void upSelect(engine::Vec2 world) override;
    /// Shows the pets of `pets` (each with "pet_id" and "quality_id") in the heads, in order.
    void upData() override;

    pet_Head* head(int i) const;
    int count() const { return static_cast<int>(heads_.size()); }

private:
    std::vector<pet_Head*> heads_;  // children, in laying order
};

class pet_TaskAcceptLayer : public engine::Make<pet_TaskAcceptLayer, TouchLayer> {
public:
    static constexpr int kTouchPriority = -1;
    static constexpr int kSlots = 3;
    static constexpr int kPets = 5;
    static constexpr float kHold = 57;

    bool init();
    void registerWithTouchDispatcher() override;

    void setQuestJson(const Json::Value& json) { questJson_ = json; }
    void setMonsterJson(const Json::Value& json) { monsterJson_ = json; }
    void setPetJson(const Json::Value& json) { petJson_ = json; }
    /// The scene's used pets, kept in step with the upper row and sent with every change.
    void setUsedPets(engine::Array* used) { used_ = used; }
    /// Fills the upper row from the quest's "pet_list" and the lower from its "actual_pet_list".
    void initData(engine::Dictionary* quest);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    pet_bottomLayer* slots() const { return slots_; }
    pet_bottomLayer* pets() const { return pets_; }

private:
    engine::Array* rowOf(engine::Dictionary* quest, const char* list) const;
    void endDrag();

    Json::Value questJson_;
    Json::Value monsterJson_;
    Json::Value petJson_;
    engine::Ref<engine::Array> used_;
    std::uint16_t questId_ = 1;
    pet_bottomLayer* slots_ = nullptr;  // child, the upper row
    pet_bottomLayer* pets_ = nullptr;  // child, the lower row
    engine::Ref<EmbattleRoleHead> moving_;
    bool fromSlots_ = false;
};
