#pragma once
// Controls: a layer that reports touch events to handlers, and the titled control button
// drawn over a nine-slice background.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled, Selected };

enum ControlEvent : unsigned {
    TouchDown = 1 << 0,
    TouchDragInside = 1 << 1,
    TouchDragOutside = 1 << 2,
    TouchDragEnter = 1 << 3,
    TouchDragExit = 1 << 4,
    TouchUpInside = 1 << 5,
    TouchUpOutside = 1 << 6,
    TouchCancel = 1 << 7,
};

/// The priority controls register at unless told otherwise.
inline constexpr int kControlTouchPriority = -128;

class Control : public Make<Control, Layer> {
public:
    using Handler = std::function<void(Object* sender, ControlEvent event)>;
    Control();
    bool init();

    /// Adds a handler for the events in `events` (a mask of `ControlEvent`).
    void addHandler(unsigned events, Handler handler);
    void sendActions(ControlEvent event);

    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    virtual void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }
    virtual void setSelected(bool on);
    bool isSelected() const { return selected_; }
    ControlState state() const;
    /// A touch at `world` lies on the control.
    bool isTouchInside(const Touch& touch) const;

protected:
    virtual void needsLayout() {}

private:
    std::vector<std::pair<unsigned, Handler>> handlers_;
    bool enabled_ = true, highlighted_ = false, selected_ = false;
};

class ControlButton : public Make<ControlButton, Control> {
public:
    ControlButton();
    using Control::init;
    /// A titled button: the title label over a nine-slice background.
    bool init(Label* title, NineSliceSprite* background);
    bool init(const std::string& title, const std::string& fontName, float fontSize);
    /// A button that is only a background picture.
    bool init(NineSliceSprite* background);

    void setTitleForState(const std::string& title, ControlState state);
    std::string titleForState(ControlState state) const;
    /// The current title (that of the current state, else the normal one).
    std::string currentTitle() const;
    void setTitleColorForState(Color3 color, ControlState state);
    void setBackgroundForState(NineSliceSprite* background, ControlState state);
    Label* titleLabel() const { return title_.get(); }
    NineSliceSprite* background() const { return currentBackground(); }

    /// The button's size; the background fills it.
    void setPreferredSize(Size size);
    Size preferredSize() const { return preferred_; }
    /// Whether a pressed button grows a little (on by default).
    void setZoomOnTouchDown(bool on) { zoomOnTouchDown_ = on; }
    /// The margins around the title when the title decides the size.
    void setMargins(float horizontal, float vertical);

    void setEnabled(bool on) override;
    void setHighlighted(bool on) override;
    void setSelected(bool on) override;
    void setScale(float s) override;
    float scale() const override { return restScale_; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void needsLayout() override;

private:
    NineSliceSprite* currentBackground() const;
    Ref<Label> title_;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color3> titleColors_;
    std::map<ControlState, Ref<NineSliceSprite>> backgrounds_;
    Size preferred_;
    bool adjustBackground_ = true;
    bool zoomOnTouchDown_ = true;
    bool pushed_ = false;
    float restScale_ = 1;
    float marginH_ = 24, marginV_ = 12;
};

}  // namespace engine
