#pragma once
// Menus: a layer of items that takes a touch on an item, shows it selected while the finger
// stays on it and activates it when the finger lifts over it.

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// The priority menus register at unless told otherwise.
inline constexpr int kMenuTouchPriority = -128;

class MenuItem : public Make<MenuItem, Node> {
public:
    using Callback = std::function<void(Object* sender)>;
    MenuItem();
    bool init() { return init(nullptr); }
    bool init(Callback callback);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    /// The item's touch area in its own coordinates.
    Rect rect() const { return Rect(Vec2(), contentSize()); }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

/// An item with a normal, a selected and a disabled picture node.
class MenuItemSprite : public Make<MenuItemSprite, MenuItem> {
public:
    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    void setNormalImage(Node* n);
    void setSelectedImage(Node* n);
    void setDisabledImage(Node* n);
    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selected_.get(); }
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

private:
    void updateLook();
    Ref<Node> normal_, selected_, disabled_;
};

/// The same from picture files (any may be empty but the normal one).
class MenuItemImage : public Make<MenuItemImage, MenuItemSprite> {
public:
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);
    bool init(const std::string& normal, const std::string& selected, Callback callback) {
        return init(normal, selected, "", std::move(callback));
    }
};

/// An item that is a label; it grows a little while pressed.
class MenuItemLabel : public Make<MenuItemLabel, MenuItem> {
public:
    using MenuItem::init;
    bool init(Label* label, Callback callback);
    Label* label() const { return label_.get(); }
    void setString(const std::string& s);
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

private:
    Ref<Label> label_;
    Color3 normalColor_;
};

class Menu : public Make<Menu, Layer> {
public:
    Menu();
    bool init();
    bool init(std::vector<MenuItem*> items);

    void addItem(MenuItem* item, int zOrder = 0, int tag = kNoTag);
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    /// The item under a world point, or null.
    MenuItem* itemAt(Vec2 world) const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void onExit() override;

protected:
    enum class State { Waiting, TrackingTouch };
    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;  // a child
    bool enabled_ = true;
};

}  // namespace engine
