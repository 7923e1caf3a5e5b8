#pragma once
// The bar at the bottom of most feature screens: left, middle and right texts and the
// player's ingots beside their icon.

#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicNode.h"

class BottomBarLayer : public engine::Make<BottomBarLayer, BasicNode> {
public:
    /// The children's tags.
    enum Slot { kMiddle = 0, kLeft = 1, kRight = 2, kIngotCount = 3, kIngotIcon = 4 };

    bool init();

    void upTextByTag(int tag, const std::string& text);
    void upLeftValue(const std::string& text) { upTextByTag(kLeft, text); }
    void upRightValue(const std::string& text) { upTextByTag(kRight, text); }
    void upMidelValue(const std::string& text) { upTextByTag(kMiddle, text); }
    /// The ingot count, re-centred with its icon as a pair on x = 360.
    void upIgnotValue(const std::string& text);
    /// true: the ingots show and the middle text hides; false: the reverse.
    void isHowIncon(bool show);
    bool showsIngot() const { return showIngot_; }

    virtual engine::Sprite* geticonGold() const { return iconGold_; }
    virtual void seticonGold(engine::Sprite* icon) { iconGold_ = icon; }
    virtual engine::Label* getgoldText() const { return goldText_; }
    virtual void setgoldText(engine::Label* label) { goldText_ = label; }

private:
    engine::Label* addLabel(int tag, engine::Color3 colour, engine::Vec2 anchor, float x, engine::TextAlign align);

    bool showIngot_ = true;
    engine::Sprite* iconGold_ = nullptr;  // child
    engine::Label* goldText_ = nullptr;  // child
};
