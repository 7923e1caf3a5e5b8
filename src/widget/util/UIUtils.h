#pragma once
// The helpers every screen builds its controls with: a coloured label, a titled button
// over a nine-slice picture, a labelled input row, posting a message, a node's picture.

#include <string>

#include "engine/controls/ControlButton.h"
#include "engine/controls/EditBox.h"
#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/util/Handler.h"

/// What a titled button calls when a touch is lifted inside it; the sender is the button.
using ButtonHandler = Handler<engine::Object*>;

namespace look {
/// Titles of the pop-ups' own buttons and of the activity buttons.
inline constexpr engine::Color3 kWhiteTitle{255, 255, 255};
/// The gold of button titles and pop-up texts.
inline constexpr engine::Color3 kPopupText{246, 201, 80};
/// The title of a button that cannot be pressed.
inline constexpr engine::Color3 kDisabledTitle{150, 150, 150};
inline constexpr int kTitleSize = 36;
/// The cap rectangle of the standard button pictures.
inline constexpr engine::Rect kButtonCaps{19, 0, 1, 1};
inline constexpr const char* kFreeButton = "btn_normal_2.png";
inline constexpr const char* kPaidButton = "btn_buy_2.png";
inline constexpr const char* kExhaustedButton = "btn_none_2.png";
}  // namespace look

/// A label in "Arial" at `size` points in `colour`, not attached to a parent.
engine::Label* getText(const std::string& text, engine::Color3 colour, int size);
engine::Label* getText(const engine::CocoData<std::string>* text, engine::Color3 colour, int size);

/// A titled button: the title in "Arial" at `fontSize` in the gold of the pop-ups over a
/// nine-slice picture of `image`, `preferred` big, at `position` with `tag`; `onPress` runs
/// when a touch is lifted inside it.
engine::ControlButton* createButn(const std::string& title, const std::string& image, int tag, engine::Vec2 position,
                                  ButtonHandler onPress, engine::Size preferred, int fontSize);
/// The same with the picture's cap insets and a title colour of the caller's.
engine::ControlButton* createButn(const std::string& title, const std::string& image, int tag, engine::Vec2 position,
                                  ButtonHandler onPress, engine::Rect capInsets, engine::Size preferred,
                                  engine::Color3 titleColour, int fontSize);

template <class T>
engine::ControlButton* createButn(const std::string& title, const std::string& image, int tag, engine::Vec2 position,
                                  T* target, void (T::*handler)(engine::Object*), engine::Size preferred,
                                  int fontSize) {
    return createButn(title, image, tag, position, ButtonHandler(target, handler), preferred, fontSize);
}
template <class T>
engine::ControlButton* createButn(const std::string& title, const std::string& image, int tag, engine::Vec2 position,
                                  T* target, void (T::*handler)(engine::Object*), engine::Rect capInsets,
                                  engine::Size preferred, engine::Color3 titleColour, int fontSize) {
    return createButn(title, image, tag, position, ButtonHandler(target, handler), capInsets, preferred, titleColour,
                      fontSize);
}

/// The standard action button: white title of size 36 over the free, paid or exhausted
/// picture with the standard caps.
enum class ActionLook { Free, Paid, Exhausted };
engine::ControlButton* createActionButton(const std::string& title, ActionLook look, int tag, engine::Vec2 position,
                                          ButtonHandler onPress, engine::Size preferred);
/// A count in a badge at the button's top right ("icon_notify.png"); a count of 0 or less
/// removes the badge.
void setButtonBadge(engine::Node* button, int count);

/// A labelled input row: adds the label, the frame and the edit box to `parent` and returns
/// the edit box. The label always stands at x 30; `x` moves the frame and the box.
engine::EditBox* createInputLable(engine::Node* parent, int x, int y, const std::string& label, int tag,
                                  const char* placeholder, bool isPassword, engine::EditBoxDelegate* delegate,
                                  engine::KeyboardReturnType returnType);

/// Shows `text` in the message layer of the screen on show, for 1.5 s.
void showMessage(const std::string& text);
void showMessage(const engine::CocoData<std::string>* text);

/// Replaces the sprite's picture by the picture file.
void setNodeImage(engine::Sprite* sprite, const std::string& file);

/// A picture of the node and its children as drawn once now, the size of the window.
engine::Sprite* screenshots(engine::Node* node);
