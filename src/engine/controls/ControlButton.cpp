#include "engine/controls/ControlButton.h"

#include <algorithm>

namespace engine {

// --- Control -----------------------------------------------------------------------------

Control::Control() {
    setTouchPriority(kControlTouchPriority);
    setSwallowsTouches(true);
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Control::init() {
    setContentSize(Size());
    setTouchEnabled(true);
    return true;
}

void Control::addHandler(unsigned events, Handler handler) {
    if (handler) handlers_.emplace_back(events, std::move(handler));
}

void Control::sendActions(ControlEvent event) {
    Ref<Object> keep(this);
    auto copy = handlers_;
    for (auto& [mask, h] : copy)
        if (mask & event) h(this, event);
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    needsLayout();
}
void Control::setHighlighted(bool on) {
    highlighted_ = on;
    needsLayout();
}
void Control::setSelected(bool on) {
    selected_ = on;
    needsLayout();
}

ControlState Control::state() const {
    if (!enabled_) return ControlState::Disabled;
    if (highlighted_) return ControlState::Highlighted;
    if (selected_) return ControlState::Selected;
    return ControlState::Normal;
}

bool Control::isTouchInside(const Touch& touch) const {
    Vec2 p = parent() ? parent()->convertToNodeSpace(touch.location()) : touch.location();
    return boundingBox().contains(p);
}

// --- ControlButton -----------------------------------------------------------------------

ControlButton::ControlButton() = default;

bool ControlButton::init(Label* title, NineSliceSprite* background) {
    if (!Control::init()) return false;
    if (!title) title = Label::create("", "Arial", 30);
    title_ = title;
    title_->setAnchorPoint(Vec2(0.5f, 0.5f));
    titles_[ControlState::Normal] = title_->string();
    titleColors_[ControlState::Normal] = title_->color();
    addChild(title_.get(), 1);
    if (background) setBackgroundForState(background, ControlState::Normal);
    needsLayout();
    return true;
}

bool ControlButton::init(const std::string& title, const std::string& fontName, float fontSize) {
    return init(Label::create(title, fontName, fontSize), nullptr);
}

bool ControlButton::init(NineSliceSprite* background) { return init(Label::create("", "Arial", 30), background); }

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    titles_[state] = title;
    needsLayout();
}

std::string ControlButton::titleForState(ControlState state) const {
    if (auto it = titles_.find(state); it != titles_.end()) return it->second;
    auto it = titles_.find(ControlState::Normal);
    return it == titles_.end() ? "" : it->second;
}

std::string ControlButton::currentTitle() const { return titleForState(state()); }

void ControlButton::setTitleColorForState(Color3 color, ControlState state) {
    titleColors_[state] = color;
    needsLayout();
}

void ControlButton::setBackgroundForState(NineSliceSprite* background, ControlState state) {
    if (auto it = backgrounds_.find(state); it != backgrounds_.end()) {
        removeChild(it->second.get());
        backgrounds_.erase(it);
    }
    if (!background) return;
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    backgrounds_[state] = background;
    addChild(background, 0);
    needsLayout();
}

void ControlButton::setPreferredSize(Size size) {
    preferred_ = size;
    adjustBackground_ = false;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

NineSliceSprite* ControlButton::currentBackground() const {
    if (auto it = backgrounds_.find(state()); it != backgrounds_.end()) return it->second.get();
    if (auto it = backgrounds_.find(ControlState::Normal); it != backgrounds_.end()) return it->second.get();
    return nullptr;
}

void ControlButton::needsLayout() {
    if (!title_) return;
    title_->setString(currentTitle());
    auto col = titleColors_.find(state());
    if (col == titleColors_.end()) col = titleColors_.find(ControlState::Normal);
    if (col != titleColors_.end()) title_->setColor(col->second);
    Size size;
    if (!preferred_.empty()) {
        size = preferred_;
    } else if (adjustBackground_) {
        Size t = title_->contentSize();
        size = Size(t.width + marginH_ * 2, t.height + marginV_ * 2);
        if (auto* bg = currentBackground()) {
            Size o = bg->originalSize();
            size = Size(std::max(size.width, o.width), std::max(size.height, o.height));
        }
    } else if (auto* bg = currentBackground()) {
        size = bg->originalSize();
    }
    setContentSize(size);
    Vec2 mid(size.width / 2, size.height / 2);
    title_->setPosition(mid);
    NineSliceSprite* shown = currentBackground();
    for (auto& [st, bg] : backgrounds_) {
        bg->setVisible(bg.get() == shown);
        bg->setPreferredSize(size);
        bg->setPosition(mid);
    }
}

void ControlButton::setEnabled(bool on) { Control::setEnabled(on); }
void ControlButton::setHighlighted(bool on) {
    Control::setHighlighted(on);
    if (zoomOnTouchDown_) Node::setScale(on && pushed_ ? restScale_ * 1.1f : restScale_);
}
void ControlButton::setSelected(bool on) { Control::setSelected(on); }

void ControlButton::setScale(float s) {
    restScale_ = s;
    Node::setScale(s);
}

bool ControlButton::onTouchBegan(Touch& touch) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisibleOnScreen()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActions(TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch& touch) {
    if (!isEnabled() || !pushed_ || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActions(TouchDragEnter);
    } else if (inside) {
        sendActions(TouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActions(TouchDragExit);
    } else {
        sendActions(TouchDragOutside);
    }
}

void ControlButton::onTouchEnded(Touch& touch) {
    bool inside = isTouchInside(touch);
    pushed_ = false;
    setHighlighted(false);
    sendActions(inside ? TouchUpInside : TouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch& touch) {
    pushed_ = false;
    setHighlighted(false);
    sendActions(TouchCancel);
}

}  // namespace engine
