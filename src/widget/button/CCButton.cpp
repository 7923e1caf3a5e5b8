/*
 * Runs a touch button that hit-tests against a rectangle fixed at creation and reports to its
 * owner through callbacks. One create builds three stacked pictures, the other a nine-slice
 * picture with an optional title; both share initCommon. A touch passes from onTouchBegan, which
 * checks state, visibility and position, to onTouchEnded or onTouchCancelled, and restoreLook
 * undoes the press feedback and clears the drag flags. For a drag handle, onPress_ reports the
 * start of the drag and dragEnded the end of the touch.
 */
#include "widget/button/CCButton.h"

#include "engine/graphics/Texture.h"

#include <cmath>

namespace {
constexpr double kPressedScale = 1.12;
constexpr int kDragThreshold = 9;
}  // namespace

bool CCButton::initCommon(int n, int type, int priority, bool swallow, Callback onPress) {
    if (!engine::Layer::init()) return false;
    n_ = n;
    type_ = type;
    onPress_ = std::move(onPress);
    setContentSize({});
    setTouchPriority(priority);
    setSwallowsTouches(swallow);
    setTouchEnabled(true);
    return true;
}

// Missing selected or disabled pictures are replaced by the normal one, so setButtonState finds
// all three. The normal picture has the highest z-order and is the one visible at first.
CCButton* CCButton::create(int n, int type, const char* normal, const char* selected, const char* disabled,
                           int priority, bool swallow, Callback onPress) {
    if (!normal) return nullptr;
    auto* b = new CCButton();
    if (!b->initCommon(n, type, priority, swallow, std::move(onPress))) {
        // The button has not been handed to autorelease yet, so a failed init must delete it here.
        delete b;
        return nullptr;
    }
    b->normal_ = engine::Sprite::create(normal);
    b->addChild(b->normal_, 3);
    b->selected_ = engine::Sprite::create(selected ? selected : normal);
    b->selected_->setVisible(false);
    b->addChild(b->selected_, 2);
    b->disabled_ = engine::Sprite::create(disabled ? disabled : normal);
    b->disabled_->setVisible(false);
    b->addChild(b->disabled_, 1);
    b->objectTexture_ = normal;
    // The rectangle is taken while the picture is at rest; the growth during a press therefore
    // does not widen the touch area.
    b->hitRect_ = b->normal_->boundingBox();
    b->autorelease();
    return b;
}

CCButton* CCButton::create(int n, int type, const char* title, const char* image, int priority, bool swallow,
                           Callback onPress, engine::Rect capInsets, engine::Size size) {
    if (!image) return nullptr;
    auto* b = new CCButton();
    if (!b->initCommon(n, type, priority, swallow, std::move(onPress))) {
        delete b;
        return nullptr;
    }
    b->capInsets_ = capInsets;
    b->preferred_ = size;
    b->scaleImage_ = engine::NineSliceSprite::create(image, capInsets, size);
    b->scaleImage_->setAnchorPoint({0.5f, 0.5f});
    b->addChild(b->scaleImage_);
    b->hitRect_ = b->scaleImage_->boundingBox();
    if (title) {
        b->title_ = title;
        b->scaleTitle_ = b->makeTitle(b->scaleImage_);
    }
    b->autorelease();
    return b;
}

// The label is a child of the picture, so it grows and hides together with it; its position is the
// middle in the picture's own coordinates.
engine::Label* CCButton::makeTitle(engine::Node* on) const {
    auto* label = engine::Label::create(title_, "Arial", 36);
    label->setPosition(on->contentSize().width / 2, on->contentSize().height / 2);
    on->addChild(label, 1);
    return label;
}

// The first picture set here stays, and later calls are ignored. It starts hidden and appears when
// setScaleImageState(3) is next called, so set the picture before the state.
void CCButton::setImageForScale9Sprite(const char* image) {
    if (scaleImage2_ || !image) return;
    scaleImage2_ = engine::NineSliceSprite::create(image, capInsets_, preferred_);
    scaleImage2_->setAnchorPoint({0.5f, 0.5f});
    scaleImage2_->setVisible(false);
    addChild(scaleImage2_);
    if (!title_.empty()) scaleTitle2_ = makeTitle(scaleImage2_);
}

// Without a second picture the state alone changes: touches are refused in state 3, but the first
// picture stays visible.
void CCButton::setScaleImageState(int s) {
    state_ = s;
    if (scaleImage_ && scaleImage2_) {
        scaleImage2_->setVisible(s == kRefusing);
        scaleImage_->setVisible(s != kRefusing);
    }
}

void CCButton::setButtonState(int s) {
    state_ = s;
    if (normal_ && selected_ && disabled_) {
        normal_->setVisible(s == 1);
        selected_->setVisible(s == 2);
        disabled_->setVisible(s != 1 && s != 2);
    }
}

void CCButton::oprationImage(bool n, bool s, bool d) {
    if (normal_) normal_->setVisible(n);
    if (selected_) selected_->setVisible(s);
    if (disabled_) disabled_->setVisible(d);
    if (box_) box_->setVisible(n);
}

// Factors multiply up: 0.8 given twice leaves a scale of 0.64. The product is kept in nineScale_
// because restoreLook returns to it after a press.
void CCButton::setScaleImageScalse(float factor) {
    nineScale_ *= factor;
    if (scaleImage_) scaleImage_->setScale(nineScale_);
}

void CCButton::AddBoxForImage(const char* image) {
    if (!normal_ || !image || box_) return;
    box_ = engine::Sprite::create(image);
    addChild(box_, 0);
}

void CCButton::setBtnString(const char* text) {
    title_ = text ? text : "";
    if (scaleTitle_) scaleTitle_->setString(title_);
    if (scaleTitle2_) scaleTitle2_->setString(title_);
}

bool CCButton::onTouchBegan(engine::Touch& touch) {
    if (state_ == kRefusing || !isVisibleOnScreen()) return false;
    start_ = convertToNodeSpace(touch.location());
    if (!hitRect_.contains(start_)) return false;
    // A drag handle gives no feedback yet; it only arms the flags that onTouchMoved checks.
    if (type_ == kDragHandle) {
        beganInside_ = true;
        dragPending_ = true;
    } else if (type_ == kTitled && scaleImage_) {
        // The press scale builds on the current rest scale, so a button at 0.5 grows to 0.56.
        scaleImage_->setScale(static_cast<float>(nineScale_ * kPressedScale));
    } else if (normal_) {
        normal_->setScale(static_cast<float>(kPressedScale));
    }
    return true;
}

void CCButton::onTouchMoved(engine::Touch& touch) {
    if (type_ != kDragHandle || !beganInside_) return;
    engine::Vec2 p = convertToNodeSpace(touch.location());
    int dx = static_cast<int>(std::abs(start_.x - p.x));
    int dy = static_cast<int>(std::abs(start_.y - p.y));
    // Distances are cut to whole units, so the vertical one must reach 10 and exceed the
    // horizontal one: 4 across and 10 down reports, 12 and 12 does not, nor does 9.8 down.
    // Clearing dragPending_ before the callback limits this to one report per touch.
    if (dy > kDragThreshold && dx < dy && dragPending_) {
        oprationImage(false, false, false);
        dragPending_ = false;
        onPress_(this);
    }
}

void CCButton::onTouchEnded(engine::Touch& touch) {
    engine::Ref<CCButton> keep(this);  // the callbacks may remove the button (a list reloaded)
    if (type_ == kDragHandle) {
        // The end is reported even if no drag had started, and the callback runs before the
        // pictures are shown again.
        if (beganInside_) dragEnded(this);
        restoreLook();
        return;
    }
    bool inside = hitRect_.contains(convertToNodeSpace(touch.location()));
    // The resting look returns before the callback, so whatever look the callback sets is not
    // overwritten.
    restoreLook();
    if (inside) onPress_(this);
}

// A cancelled touch (a scene change, the window losing focus) reports nothing; the button
// only returns to its resting look.
void CCButton::onTouchCancelled(engine::Touch&) { restoreLook(); }

void CCButton::restoreLook() {
    if (type_ == kDragHandle) {
        if (normal_) normal_->setVisible(true);
        if (box_) box_->setVisible(true);
        if (selected_) selected_->setVisible(false);
        if (disabled_) disabled_->setVisible(false);
    } else if (type_ == kTitled && scaleImage_) {
        scaleImage_->setScale(nineScale_);
    } else if (normal_) {
        normal_->setScale(1.0f);
    }
    beganInside_ = false;
    dragPending_ = false;
}
