/*
 * Builds a popup picture with a text label in the middle of the visible screen and registers it
 * for touches as soon as it is set up. A touch is tested in the parent's space against a rectangle
 * centred on the node's position, and a refused touch also hides the box. The titled variant runs
 * the same setup, then adds a second label and moves the first one below the centre. A flag
 * mirrors the registration with the dispatcher, so that adding and removing stay paired.
 */
#include "scene/model/MessageLayer.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

using engine::Color3;
using engine::Vec2;

namespace {
constexpr Color3 kMessageColour(246, 201, 80);
constexpr float kTextWidth = 500;
}  // namespace

bool MessageLayer::init() {
    if (!BasicNode::init()) return false;
    const auto& director = engine::Director::shared();
    const engine::Size visible = director.visibleSize();
    // A visible area of 640 by 960 whose origin is (0, 20) gives the centre (320, 500).
    const Vec2 centre = director.visibleOrigin() + Vec2(visible.width / 2, visible.height / 2);
    setPosition(centre);
    setContentSize(kSize);

    // The children sit on the box's position; as the box's own origin is that position too,
    // they are placed at the local origin.
    if (auto* popup = engine::Sprite::create("popup.png")) addChild(popup, 0);
    label_ = engine::Label::create("", "Arial", 36, engine::Size(kTextWidth, 0), engine::TextAlign::Center);
    label_->setColor(kMessageColour);
    addChild(label_, 20000, kMessageLabelTag);
    setTouchEnable(true);
    return true;
}

MessageLayer::~MessageLayer() {
    // The dispatcher was handed this object's address, so it has to forget it before the object
    // goes.
    if (touchRegistered_) engine::TouchDispatcher::shared().remove(this);
}

void MessageLayer::setMessage(const std::string& text) { label_->setString(text); }

std::string MessageLayer::message() const { return label_->string(); }

void MessageLayer::setTouchEnable(bool enable) {
    // A repeated call with the same state stops here, so the box is not added twice.
    if (enable == touchRegistered_) return;
    touchRegistered_ = enable;
    if (enable) engine::TouchDispatcher::shared().add(this, kTouchPriority, true);
    else engine::TouchDispatcher::shared().remove(this);
}

bool MessageLayer::hasVisibleParents() const { return isVisibleOnScreen(); }

bool MessageLayer::isTouchInside(const engine::Touch& touch) const {
    // position() is given in the parent's space, so the touch is brought there first; without a
    // parent the location is used as it is.
    const engine::Node* up = parent();
    const Vec2 at = up ? up->convertToNodeSpace(touch.location()) : touch.location();
    // The box the player sees: the popup centred on the position.
    const engine::Size size = contentSize();
    // At position (320, 480) the corner is (37, 361), so x from 37 to 603 and y from 361 to 599
    // count as inside, edges included.
    const engine::Rect box(position() - Vec2(size.width / 2, size.height / 2), size);
    return at.x >= box.minX() && at.x <= box.minX() + box.size.width && at.y >= box.minY() &&
           at.y <= box.minY() + box.size.height;
}

bool MessageLayer::onTouchBegan(engine::Touch& touch) {
    // Only a box of the scene on screen may claim a touch.
    if (hasVisibleParents() && isRunning() && isTouchInside(touch)) return true;
    setVisible(false);
    return false;
}

bool MessageTitleLayer::init() {
    // The base setup creates the message label that is recoloured and moved below, so it has to
    // come first.
    if (!MessageLayer::init()) return false;
    title_ = engine::Label::create("", "Arial", 36, engine::Size(500, 0), engine::TextAlign::Center);
    title_->setColor(Color3(246, 201, 80));
    title_->setPosition(0, 72);
    addChild(title_, 2);
    messageLabel()->setColor(Color3(0, 255, 0));
    messageLabel()->setPosition(0, -26);
    return true;
}

void MessageTitleLayer::setShowMessageWith(const std::string& title, const std::string& content) {
    title_->setString(title);
    setMessage(content);
}

std::string MessageTitleLayer::title() const { return title_->string(); }
