/*
 * Lays out a bar of texts over a background picture and keeps an icon and its number centred as a
 * pair. init creates the children under fixed tags; the side and middle texts are later reached by
 * tag, while the ingot count goes through its own pointer because its width decides where the icon
 * sits. The middle text and the pair share one centre, so isHowIncon shows one and hides the
 * other.
 */
#include "widget/bars/BottomBarLayer.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

namespace {
constexpr engine::Color3 kGold{225, 225, 0};
constexpr engine::Color3 kSideText{233, 208, 132};
constexpr float kCentreX = 360;
constexpr float kIconSide = 64;
}  // namespace

engine::Label* BottomBarLayer::addLabel(int tag, engine::Color3 colour, engine::Vec2 anchor, float x,
                                        engine::TextAlign align) {
    auto* label = engine::Label::create("", "Arial", 36);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setHorizontalAlignment(align);
    label->setPosition(x, contentSize().height / 2);
    addChild(label, 1, tag);
    return label;
}

bool BottomBarLayer::init() {
    if (!BasicNode::init()) return false;
    auto* bar = engine::Sprite::create("tabbar.png");
    // The size comes first, because addLabel reads the height to centre each label vertically.
    setContentSize(bar->contentSize());
    float h = contentSize().height;
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(0, h / 2);
    addChild(bar, 0);

    addLabel(kMiddle, kGold, {0.5f, 0.5f}, kCentreX, engine::TextAlign::Center);
    addLabel(kLeft, kSideText, {0, 0.5f}, 17, engine::TextAlign::Left);
    addLabel(kRight, kSideText, {1, 0.5f}, 703, engine::TextAlign::Right);

    iconGold_ = engine::Sprite::create("icon_YB.png");
    // Each axis is scaled on its own to 64 units; max avoids a division by zero for a picture
    // without width or height.
    iconGold_->setScaleX(kIconSide / std::max(1.0f, iconGold_->contentSize().width));
    iconGold_->setScaleY(kIconSide / std::max(1.0f, iconGold_->contentSize().height));
    iconGold_->setPosition(kCentreX, h / 2);
    addChild(iconGold_, 1, kIngotIcon);
    goldText_ = addLabel(kIngotCount, kGold, {0, 0.5f}, kCentreX, engine::TextAlign::Left);

    isHowIncon(true);
    upIgnotValue("");
    upLeftValue("");
    upRightValue("");
    return true;
}

void BottomBarLayer::upTextByTag(int tag, const std::string& text) {
    if (auto* label = childByTag<engine::Label>(tag)) label->setString(text);
}

void BottomBarLayer::upIgnotValue(const std::string& text) {
    goldText_->setString(text);
    float count = goldText_->contentSize().width;
    float h = contentSize().height;
    goldText_->setAnchorPoint({0, 0.5f});
    iconGold_->setAnchorPoint({0, 0.5f});
    // With a count 40 wide, half of 104 is 52: the icon starts at 308, the text at 372 and ends at
    // 412, so the pair lies evenly around 360.
    float iconX = kCentreX - static_cast<int>((count + kIconSide) / 2);
    iconGold_->setPosition(iconX, h / 2);
    goldText_->setPosition(static_cast<float>(static_cast<int>(iconX + kIconSide)), h / 2);
}

void BottomBarLayer::isHowIncon(bool show) {
    showIngot_ = show;
    if (auto* n = getChildByTag(kIngotCount)) n->setVisible(show);
    if (auto* n = getChildByTag(kIngotIcon)) n->setVisible(show);
    if (auto* n = getChildByTag(kMiddle)) n->setVisible(!show);
}
