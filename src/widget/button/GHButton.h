#pragma once
// The system's image button: normal, pressed and disabled pictures (or one nine-slice
// picture with a title), press feedback by swapping pictures or by growing to 1.12, and a
// click listener.

#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

class OnClickListener {
public:
    virtual ~OnClickListener() = default;
    virtual void onClick(engine::Object* sender) = 0;
};

enum BUTTON_STATE { BUTTON_STATE_NORMAL = 0, BUTTON_STATE_PRESSED = 1, BUTTON_STATE_DISABLED = 2 };

class GHButton : public engine::Make<GHButton, engine::Layer> {
public:
    /// How much a button with scale feedback grows while pressed.
    static constexpr double kPressedScale = 1.12;

    /// An image button from up to three picture files; a null name leaves that picture out.
    bool init(const char* normal, const char* selected = nullptr, const char* disabled = nullptr);
    /// A titled button over one nine-slice picture of `size`.
    static GHButton* createWithScaleSprite(const char* text, const char* image, engine::Rect capInsets,
                                           engine::Size size);

    virtual OnClickListener* getTarget() const { return listener_; }
    virtual void setTarget(OnClickListener* listener) { listener_ = listener; }
    void setOnClickListener(OnClickListener* listener) { listener_ = listener; }

    void changeBtnState(int state);
    int state() const { return state_; }
    void setIsEnable(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setEnableScale(bool on) { scaleFeedback_ = on; }
    void setString(const char* text);
    const std::string& getString() const { return title_; }
    void setFontSize(int size);
    void setPreferSize(engine::Size size);
    void setFlipX(bool flip);
    void changeScaleImage(const char* image, engine::Rect capInsets, engine::Size size);
    /// Has no effect; kept for callers that ask for a grey look.
    void changeBtn2Gray() {}

    /// The rest scale: what the button returns to after a press.
    void setScale(float s) override;
    float getScale() const { return restScale_; }

    bool isTouchInside(const engine::Touch& touch) const;
    bool hasVisibleParents() const;
    engine::Label* titleLabel() const { return titleLabel_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    bool initBase();
    bool pressCounts(const engine::Touch& touch) const;
    void showPressed();
    void showRest();

    bool scaleFeedback_ = false;
    float restScale_ = 1.0f;
    engine::Node* normal_ = nullptr;  // child: a sprite, or a nine-slice sprite when titled
    engine::Node* pressed_ = nullptr;  // child or none
    engine::Node* disabled_ = nullptr;  // child or none
    int state_ = BUTTON_STATE_NORMAL;
    bool enabled_ = true;
    bool flipped_ = false;
    std::string title_;
    engine::Label* titleLabel_ = nullptr;  // child
    OnClickListener* listener_ = nullptr;  // not owned
};
