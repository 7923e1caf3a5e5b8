/*
 * Builds a progress bar, a dark strip that holds one, and a dark strip with a line of text.
 * ProgressBarLayer stacks track, fill and caption by z-order; its picture setters can replace a
 * part after init, while upProgressBar changes just the size of the fill. OnTextBlackBase has no
 * text until initView runs, and its text setters do nothing before that.
 */
#include "widget/bars/ProgressBarLayer.h"

#include "engine/graphics/Texture.h"

#include "engine/graphics/Director.h"
#include "widget/util/WidgetRules.h"

namespace {
constexpr engine::Size kBarSize{680, 54};
constexpr float kBarHeight = 44;
constexpr std::uint8_t kStripOpacity = 109;
}  // namespace

bool ProgressBarLayer::init() {
    if (!BasicNode::init()) return false;
    // This must precede setbgImage, which stretches the track to the content size.
    setContentSize(kBarSize);
    setAnchorPoint({0, 0.5f});
    setbgImage("load_bg.png");
    setProgressBarImage("load_loading.png");
    text_ = engine::Label::create("", "Arial", 30);
    text_->setPosition(340, 28);
    addChild(text_, 2);
    return true;
}

void ProgressBarLayer::setbgImage(const char* file) {
    if (bg_) bg_->removeFromParent();
    bg_ = engine::NineSliceSprite::create(file, engine::Rect(28, 28, 1, 1));
    bg_->setContentSize(contentSize());
    bg_->setAnchorPoint({0, 0.5f});
    bg_->setPosition(0, contentSize().height / 2);
    addChild(bg_, 0);
}

// The new bar starts at the minimum width, so after a change of picture upProgressBar has to be
// called again to show the progress. Its centre lies at 5 + 22 = 27, half of the height of 54.
void ProgressBarLayer::setProgressBarImage(const char* file) {
    if (progressBar_) progressBar_->removeFromParent();
    progressBar_ = engine::NineSliceSprite::create(file, engine::Rect(24, 0, 1, 1));
    progressBar_->setContentSize({kProgressBarMinWidth, kBarHeight});
    progressBar_->setAnchorPoint({0, 0.5f});
    progressBar_->setPosition(7, 5 + kBarHeight / 2);
    addChild(progressBar_, 1);
}

void ProgressBarLayer::upProgressBar(float max, float value) {
    progressBar_->setContentSize({progressFillWidth(max, value, contentSize().width), kBarHeight});
}

bool PetProgressBarView::init() {
    if (!BasicNode::init()) return false;
    float w = engine::Director::shared().visibleSize().width;
    auto* strip = engine::ColorLayer::create(engine::Color4(0, 0, 0, kStripOpacity), w, 96);
    strip->setAnchorPoint({0, 0});
    addChild(strip, 0);
    auto* line = engine::Sprite::create("line_list.png");
    line->setAnchorPoint({0, 0});
    line->setPosition(0, 94);
    addChild(line, 1);
    progress_ = ProgressBarLayer::create();
    // The bar is 680 wide and anchored at its left edge, so this centres it: on a width of 720 it
    // runs from 20 to 700.
    progress_->setPosition(w / 2 - 340, 48);
    addChild(progress_, 1);
    setContentSize({w, 96});
    return true;
}

void OnTextBlackBase::initView(engine::Size size) {
    // The height loses its fraction and h / 2 is a whole division, so a height of 95 puts the text
    // at 47.
    int h = static_cast<int>(size.height);
    setContentSize(size);
    setAnchorPoint({0, 0});
    setPosition(0, 90);
    auto* strip = engine::ColorLayer::create(engine::Color4(0, 0, 0, kStripOpacity), size.width, static_cast<float>(h));
    strip->setAnchorPoint({0, 0});
    addChild(strip, 0);
    text_ = engine::Label::create("", "Arial", 36);
    text_->setColor({234, 151, 0});
    text_->setPosition(size.width / 2, static_cast<float>(h / 2));
    addChild(text_, 1);
}

void OnTextBlackBase::setTextString(const std::string& text) {
    if (text_) text_->setString(text);
}

void OnTextBlackBase::setHorizontalAlignment(engine::TextAlign align) {
    if (text_) text_->setHorizontalAlignment(align);
}
