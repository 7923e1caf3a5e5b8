/*
 * Implements a button that shows a press either by swapping pictures or by growing, and calls its
 * listener on release. Both ways of building it go through initBase and end with a centred title
 * label, which setString and setFontSize rely on. During a touch, pressCounts decides whether the
 * finger still counts, and showPressed and showRest switch the look. restScale_ holds the scale
 * outside a press, and state_ records which picture is due.
 */
#include "widget/button/GHButton.h"

#include "engine/graphics/Texture.h"

#include <cmath>
#include <utility>

#include "widget/util/TouchPriorities.h"

namespace {

void centre(engine::Node* child, engine::Size in) { child->setPosition(in.width / 2, in.height / 2); }

engine::Sprite* pictureOf(const char* file) { return file ? engine::Sprite::create(file) : nullptr; }

// A sprite is mirrored by its flip flag, any other node by the sign of its horizontal scale.
// Taking the absolute value first makes the result depend on the flag alone, so repeating a call
// does not flip back. A null node is skipped.
void flip(engine::Node* node, bool on) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setFlipX(on);
    else if (node) node->setScaleX(on ? -std::abs(node->scaleX()) : std::abs(node->scaleX()));
}

}  // namespace

bool GHButton::initBase() {
    if (!engine::Layer::init()) return false;
    setIgnoreAnchorForPosition(false);  // placed by its centre
    setAnchorPoint({0.5f, 0.5f});
    setTouchPriority(touch_priority::kScrollMenu);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool GHButton::init(const char* normal, const char* selected, const char* disabled) {
    if (!initBase()) return false;
    auto* sprite = pictureOf(normal);
    if (sprite) {
        setContentSize(sprite->contentSize());
        addChild(sprite);
        normal_ = sprite;
    } else {
        setContentSize({});
    }
    // The extra pictures start hidden; each pointer stays null when no file was named, which
    // changeBtnState allows for.
    for (auto [file, slot] : {std::pair{selected, &pressed_}, std::pair{disabled, &disabled_}}) {
        if (auto* extra = pictureOf(file)) {
            extra->setVisible(false);
            addChild(extra);
            *slot = extra;
        }
    }
    // Centring waits until the content size is known, which the normal picture sets.
    for (auto* n : {normal_, pressed_, disabled_})
        if (n) centre(n, contentSize());
    state_ = BUTTON_STATE_NORMAL;
    titleLabel_ = engine::Label::create();
    centre(titleLabel_, contentSize());
    addChild(titleLabel_, 1);
    restScale_ = 1.0f;
    return true;
}

GHButton* GHButton::createWithScaleSprite(const char* text, const char* image, engine::Rect capInsets,
                                          engine::Size size) {
    auto* button = new GHButton();
    if (!button->initBase()) {
        delete button;
        return nullptr;
    }
    auto* picture = engine::NineSliceSprite::create(image ? image : "", capInsets, size);
    button->setContentSize(size);
    picture->setAnchorPoint({0.5f, 0.5f});
    centre(picture, size);
    button->addChild(picture);
    button->normal_ = picture;
    button->titleLabel_ = engine::Label::create();
    centre(button->titleLabel_, size);
    button->addChild(button->titleLabel_, 1);
    // The label must exist by now, because setString writes a changed title straight into it.
    button->setString(text ? text : "");
    button->restScale_ = 1.0f;
    button->autorelease();
    return button;
}

// The normal picture is hidden only when another one can take its place, so a button without a
// pressed or disabled picture keeps showing the normal one. Asking for the current state again
// returns at once, which keeps the repeated calls during a moving touch cheap.
void GHButton::changeBtnState(int s) {
    if (s == state_) return;
    switch (s) {
        case BUTTON_STATE_NORMAL:
            if (normal_) normal_->setVisible(true);
            if (pressed_) pressed_->setVisible(false);
            if (disabled_) disabled_->setVisible(false);
            break;
        case BUTTON_STATE_PRESSED:
            if (normal_ && pressed_) normal_->setVisible(false);
            if (pressed_) pressed_->setVisible(true);
            if (disabled_) disabled_->setVisible(false);
            break;
        case BUTTON_STATE_DISABLED:
            if (normal_ && disabled_) normal_->setVisible(false);
            if (pressed_) pressed_->setVisible(false);
            if (disabled_) disabled_->setVisible(true);
            break;
        default: break;
    }
    state_ = s;
}

void GHButton::setIsEnable(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changeBtnState(enabled ? BUTTON_STATE_NORMAL : BUTTON_STATE_DISABLED);
}

void GHButton::setString(const char* text) {
    std::string t = text ? text : "";
    if (t == title_) return;
    title_ = t;
    titleLabel_->setString(title_);
}

void GHButton::setFontSize(int size) { titleLabel_->setFontSize(static_cast<float>(size)); }

// Has an effect only on a nine-slice picture; the button's own content size stays the same.
void GHButton::setPreferSize(engine::Size size) {
    if (auto* nine = dynamic_cast<engine::NineSliceSprite*>(normal_)) nine->setPreferredSize(size);
}

void GHButton::setFlipX(bool on) {
    if (on == flipped_) return;
    for (auto* n : {normal_, pressed_, disabled_}) flip(n, on);
    flipped_ = on;
}

void GHButton::changeScaleImage(const char* image, engine::Rect capInsets, engine::Size size) {
    if (normal_) normal_->removeFromParent();
    auto* picture = engine::NineSliceSprite::create(image ? image : "", capInsets);
    // The new picture goes behind the title at z-order -1 and is centred in the button's existing
    // content size, which does not change with the size passed here.
    addChild(picture, -1);
    centre(picture, contentSize());
    picture->setPreferredSize(size);
    normal_ = picture;
}

// The press feedback calls the base class's setScale instead, so that growing for a press does not
// overwrite restScale_.
void GHButton::setScale(float s) {
    restScale_ = s;
    engine::Layer::setScale(s);
}

bool GHButton::isTouchInside(const engine::Touch& touch) const {
    // boundingBox is in the parent's coordinates, so the touch is converted to them; without a
    // parent the location is used as it is.
    engine::Vec2 p = parent() ? parent()->convertToNodeSpace(touch.location()) : touch.location();
    return boundingBox().contains(p);
}

// The walk starts at the parent, as pressCounts checks the button's own visibility. One hidden
// ancestor is enough to reject the touch.
bool GHButton::hasVisibleParents() const {
    for (auto* n = parent(); n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool GHButton::pressCounts(const engine::Touch& touch) const {
    return isVisible() && hasVisibleParents() && isTouchInside(touch);
}

void GHButton::showPressed() {
    // The scale is worked out from restScale_, not from the current scale, so repeated moves do
    // not add up: a rest scale of 0.5 gives 0.56 each time.
    if (scaleFeedback_) engine::Layer::setScale(static_cast<float>(restScale_ * kPressedScale));
    else changeBtnState(BUTTON_STATE_PRESSED);
}

// Resets both picture and scale, whichever feedback is on, so switching setEnableScale during a
// press leaves nothing behind.
void GHButton::showRest() {
    changeBtnState(BUTTON_STATE_NORMAL);
    engine::Layer::setScale(restScale_);
}

bool GHButton::onTouchBegan(engine::Touch& touch) {
    if (!enabled_) {
        changeBtnState(BUTTON_STATE_DISABLED);
        // Returning false leaves the touch unclaimed, so a disabled button gets no later events
        // for it.
        return false;
    }
    if (!pressCounts(touch)) return false;
    showPressed();
    return true;
}

// Sliding off the button releases its look and sliding back presses it again, while the touch
// itself stays with the button.
void GHButton::onTouchMoved(engine::Touch& touch) {
    if (pressCounts(touch)) showPressed();
    else showRest();
}

void GHButton::onTouchEnded(engine::Touch& touch) {
    // The rest scale is restored before the hit test, so the release is judged on the button at
    // its normal size. The listener is called last, and nothing here uses the button after it.
    showRest();
    if (pressCounts(touch) && listener_) listener_->onClick(this);
}

void GHButton::onTouchCancelled(engine::Touch&) { showRest(); }
