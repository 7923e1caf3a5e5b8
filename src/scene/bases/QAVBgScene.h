#pragma once
// A scene with a full-screen background, a centred "no data" label and the confirmation that
// every purchase with ingots goes through, the purchase of power among them.

#include <functional>
#include <string>

#include "engine/graphics/Label.h"
#include "scene/model/QAVModelScene.h"
#include "widget/popup/SpendIgnotTips.h"

class QAVBgScene : public engine::Make<QAVBgScene, QAVModelScene>, public SpendIgnotTipsDelegate {
public:
    /// What a confirmed purchase runs, with the argument given to showSpendMesg.
    using SpendAction = std::function<void(engine::Object* argument)>;

    static constexpr int kBackgroundTag = 0;
    static constexpr int kNoInfoTag = 8;
    static constexpr int kNoInfoZ = 2;
    static constexpr int kSpendDialogZ = 3;
    /// Power above this cannot be bought.
    static constexpr int kMaxPowerToBuy = 199;

    bool init();

    /// Builds the view; runs once, inside creation (so the most derived builder runs before
    /// the derived creation steps go on).
    virtual void initView();
    virtual void setBg1();
    virtual void setBg2();
    /// Shows or hides the "no data" label (made on first need); a text replaces its text.
    virtual engine::Label* showNoInfo(bool show, const char* text = nullptr);
    /// The confirmation's answer: 2 go on, 3 cancel; `ingot` is a CCUInt of the cost. The
    /// spend itself is held by the confirmation (showSpendMesg), for the request it sent.
    void spendIgnotTipsAction(int tag, engine::Object* ingot) override;

    /// Asks to confirm spending `cost` ingots (refused with a message when they are short);
    /// on confirmation `action` runs with `argument`. The first request `action` sends
    /// carries the spend: that request's success reply books it (its processor's
    /// `bookSpend`), any other reply of it drops it, and other requests, twins of the same
    /// action too, never touch it. An action that sends nothing spends nothing.
    void showSpendMesg(int cost, SpendAction action, engine::Object* argument);
    /// The same with the caller's text and without the balance test.
    void showSpendMesg(const std::string& text, SpendAction action, engine::Object* argument, int cost);
    /// Buying power (stamina) from the buy-power data of the user model.
    void addPower();

    void setBackgroundFile(const std::string& file);

private:
    int unused_ = 0;
};
