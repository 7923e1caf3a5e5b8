#include "engine/controls/Menu.h"

#include <algorithm>

#include "engine/graphics/Director.h"

namespace engine {

// --- items -------------------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Ref<Object> keep(this);
    auto cb = callback_;  // the callback may replace itself
    cb(this);
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

namespace {
void placeImage(Node* owner, Ref<Node>& slot, Node* image, int z) {
    if (slot == image) return;
    if (slot) owner->removeChild(slot.get());
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2());
        owner->addChild(image, z);
    }
}
}  // namespace

void MenuItemSprite::setNormalImage(Node* n) {
    placeImage(this, normal_, n, 0);
    if (n) setContentSize(n->contentSize());
    updateLook();
}
void MenuItemSprite::setSelectedImage(Node* n) {
    placeImage(this, selected_, n, 0);
    updateLook();
}
void MenuItemSprite::setDisabledImage(Node* n) {
    placeImage(this, disabled_, n, 0);
    updateLook();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateLook();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateLook();
}
void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateLook();
}

void MenuItemSprite::updateLook() {
    bool showSelected = isEnabled() && isSelected() && selected_;
    bool showDisabled = !isEnabled() && disabled_;
    if (normal_) normal_->setVisible(!showSelected && !showDisabled);
    if (selected_) selected_->setVisible(showSelected);
    if (disabled_) disabled_->setVisible(showDisabled);
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
    if (normal.empty()) return false;
    return MenuItemSprite::init(Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected),
                                disabled.empty() ? nullptr : Sprite::create(disabled), std::move(callback));
}

bool MenuItemLabel::init(Label* label, Callback callback) {
    if (!label || !MenuItem::init(std::move(callback))) return false;
    label_ = label;
    normalColor_ = label->color();
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2());
    addChild(label);
    setContentSize(label->contentSize());
    return true;
}

void MenuItemLabel::setString(const std::string& s) {
    label_->setString(s);
    setContentSize(label_->contentSize());
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    if (isEnabled()) setScale(1.2f);
}
void MenuItemLabel::unselected() {
    MenuItem::unselected();
    setScale(1.0f);
}
void MenuItemLabel::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    label_->setColor(on ? normalColor_ : Color3(126, 126, 126));
}

// --- the menu ----------------------------------------------------------------------------

Menu::Menu() {
    setTouchPriority(kMenuTouchPriority);
    setSwallowsTouches(true);
}

bool Menu::init() { return init({}); }

bool Menu::init(std::vector<MenuItem*> items) {
    if (!Layer::init()) return false;
    // A menu sits at its parent's origin until placed; items are placed around its origin.
    for (auto* i : items) addItem(i);
    setTouchEnabled(true);
    return true;
}

void Menu::addItem(MenuItem* item, int zOrder, int tag) {
    if (!item) return;
    addChild(item, zOrder, tag == kNoTag ? item->tag() : tag);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().contains(item->convertToNodeSpace(world))) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
    if (state_ != State::Waiting || !enabled_ || !isVisibleOnScreen()) return false;
    selectedItem_ = itemAt(touch.location());
    if (!selectedItem_) return false;
    selectedItem_->selected();
    state_ = State::TrackingTouch;
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    if (state_ != State::TrackingTouch) return;
    MenuItem* now = itemAt(touch.location());
    if (now == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = now;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch& touch) {
    if (state_ != State::TrackingTouch) return;
    state_ = State::Waiting;
    Ref<MenuItem> item(selectedItem_);
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch& touch) {
    if (state_ != State::TrackingTouch) return;
    state_ = State::Waiting;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::onExit() {
    if (state_ == State::TrackingTouch) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_ = nullptr;
        state_ = State::Waiting;
    }
    Layer::onExit();
}

}  // namespace engine
