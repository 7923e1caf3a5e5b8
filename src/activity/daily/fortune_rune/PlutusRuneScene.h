/*
 * Declares the scene that keeps the latest rune figures and the nodes that show them. Replies
 * enter through rune_list, rune_use and batch_rune_use, and all three end in upData. Presses enter
 * through action, which uses the figures stored there.
 */
#pragma once
// The fortune rune (招财神符): ingots into copper coins, a rune at a time or, from VIP 6, a
// batch at once; each use is confirmed with its price and its coins.

#include "engine/controls/ControlButton.h"
#include "scene/bases/HasBottomBaeScene.h"

class PlutusRuneScene : public engine::Make<PlutusRuneScene, HasBottomBaeScene> {
public:
    // action tells the buttons apart by these tags.
    enum Button : int { kUse = 111, kBatch = 112 };

    bool init();

    void addAllNotification() override;
    void loadSceneData() override;

    virtual engine::ControlButton* getuse() const { return use_; }
    // Like the other setters here, this only swaps the pointer; it neither adds the new node to
    // the scene nor removes the old one.
    virtual void setuse(engine::ControlButton* button) { use_ = button; }
    virtual engine::ControlButton* getbatchUse() const { return batch_; }
    virtual void setbatchUse(engine::ControlButton* button) { batch_ = button; }
    virtual engine::Node* getspendBox() const { return spendBox_; }
    virtual void setspendBox(engine::Node* node) { spendBox_ = node; }
    virtual engine::Node* gettimesBox() const { return timesBox_; }
    virtual void settimesBox(engine::Node* node) { timesBox_ = node; }

    void action(engine::Object* sender);
    void upTimes(int runesLeft);
    void upSpendCoins(int ingots, long long coins);
    void upData(engine::Dictionary* reply);

    void rune_list(engine::Dictionary* reply) { upData(reply); }
    void rune_use(engine::Dictionary* reply);
    void batch_rune_use(engine::Dictionary* reply) { rune_use(reply); }

private:
    long long playerVip() const;
    void confirmUse(int price, long long coins, void (*send)());

    engine::Ref<engine::ControlButton> use_;
    engine::Ref<engine::ControlButton> batch_;
    engine::Node* spendBox_ = nullptr;  // child
    engine::Node* timesBox_ = nullptr;  // child
    int runesLeft_ = 0;
    // Terms of the next single use and the next batch, as given by the last reply.
    int price_ = 0, batchPrice_ = 0;
    long long coins_ = 0, batchCoins_ = 0;
};
