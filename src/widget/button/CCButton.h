#pragma once
// A touch button with its own priority and swallow flag, used inside cells and scroll views:
// type 1, a picture that grows to 1.12 while pressed; type 3, a nine-slice picture with a
// title that grows while pressed; type 2, a drag handle that reports a mainly vertical drag
// start and the end of the touch.

#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/util/Handler.h"

class CCButton : public engine::Make<CCButton, engine::Layer> {
public:
    enum Type { kPicture = 1, kDragHandle = 2, kTitled = 3 };
    /// The state in which the button refuses touches (and shows its second picture).
    static constexpr int kRefusing = 3;
    using Callback = Handler<CCButton*>;

    /// The picture form (types 1 and 2); null when `normal` is null. The selected and
    /// disabled pictures default to the normal one.
    static CCButton* create(int n, int type, const char* normal, const char* selected, const char* disabled,
                            int priority, bool swallow, Callback onPress);
    /// The nine-slice form (type 3); null when `image` is null.
    static CCButton* create(int n, int type, const char* title, const char* image, int priority, bool swallow,
                            Callback onPress, engine::Rect capInsets, engine::Size size);

    void setImageForScale9Sprite(const char* image);
    void setScaleImageState(int state);
    void setButtonState(int state);
    void oprationImage(bool normal, bool selected, bool disabled);
    void setScaleImageScalse(float factor);
    void AddBoxForImage(const char* image);
    void setBtnString(const char* text);
    void setBtnLayerVisible(bool visible) { setVisible(visible); }
    void setObjectTexture(const char* name) { objectTexture_ = name ? name : ""; }
    const std::string& objectTexture() const { return objectTexture_; }

    /// The drag handle's end-of-touch callback, set by the owner.
    Callback dragEnded;
    /// Two numbers free for the owner (a pet's id and kind, a row's index).
    int index = 1;
    int number = 1;

    int type() const { return type_; }
    int state() const { return state_; }
    int firstArgument() const { return n_; }
    engine::NineSliceSprite* firstImage() const { return scaleImage_; }
    engine::NineSliceSprite* secondImage() const { return scaleImage2_; }
    engine::Sprite* normalSprite() const { return normal_; }
    engine::Sprite* boxSprite() const { return box_; }
    const std::string& title() const { return title_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    bool initCommon(int n, int type, int priority, bool swallow, Callback onPress);
    engine::Label* makeTitle(engine::Node* on) const;
    void restoreLook();

    engine::NineSliceSprite* scaleImage_ = nullptr;  // child
    engine::Label* scaleTitle_ = nullptr;  // child of scaleImage_
    engine::NineSliceSprite* scaleImage2_ = nullptr;  // child, the refusing look
    engine::Label* scaleTitle2_ = nullptr;
    Callback onPress_;
    engine::Sprite* normal_ = nullptr;
    engine::Sprite* selected_ = nullptr;
    engine::Sprite* disabled_ = nullptr;
    engine::Sprite* box_ = nullptr;
    std::string objectTexture_;
    std::string title_;
    float nineScale_ = 1.0f;
    engine::Rect capInsets_;
    engine::Size preferred_;
    int n_ = 1;
    int type_ = kPicture;
    int state_ = 1;
    engine::Vec2 start_;
    bool beganInside_ = false;
    bool dragPending_ = false;
    engine::Rect hitRect_;
};
