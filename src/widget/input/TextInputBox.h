#pragma once
// A one-line text entry on the engine's text field: a tap opens or closes the keyboard, the
// field blinks while it is open, an optional digits-only mode and a length limit counted in
// characters. When the keyboard closes the box keeps the text and calls its owner back.

#include <optional>
#include <string>

#include "engine/controls/TextField.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Sprite.h"
#include "widget/util/Handler.h"
#include "widget/util/WidgetRules.h"

class TextInputBox : public engine::Layer, public engine::TextFieldDelegate {
public:
    using Done = Handler<engine::Object*>;

    /// A box over `background` (or none) at `position`; `onDone` runs with the box each time
    /// the keyboard closes. `mode` 1 (`kInputDigitsOnly`) accepts digits only.
    static TextInputBox* createTextInputBox(const char* background, engine::Vec2 position, Done onDone, int maxLength,
                                            int mode);
    template <class T>
    static TextInputBox* createTextInputBox(const char* background, engine::Vec2 position, T* target,
                                            void (T::*selector)(engine::Object*), int maxLength, int mode) {
        return createTextInputBox(background, position, Done(target, selector), maxLength, mode);
    }
    ~TextInputBox() override;

    /// The text kept when the keyboard last closed; none before the first close.
    const std::optional<std::string>& getTextString() const { return text_; }
    /// Empties the field (the kept text stays until the next close).
    void clearInputLabel();
    /// Removes `node` from the box (the end of a deleted character's flight).
    void callbackRemoveNodeWhenDidAction(engine::Node* node);

    engine::TextField* field() const { return textField_; }
    bool isEditing() const { return editing_; }
    bool keyboardShown() const { return keyboardShown_; }
    int maxLength() const { return maxLength_; }
    int mode() const { return mode_; }

    bool onTouchBegan(engine::Touch& touch) override { return true; }
    void onTouchEnded(engine::Touch& touch) override;

    bool textFieldShouldAttach(engine::TextField* field) override;
    bool textFieldShouldDetach(engine::TextField* field) override;
    bool textFieldShouldInsert(engine::TextField* field, const std::string& text) override;
    bool textFieldShouldDelete(engine::TextField* field, const std::string& deleted) override;

private:
    bool setUp(const char* background, engine::Vec2 position, Done onDone, int maxLength, int mode);
    void flyAway(const std::string& deleted);

    int maxLength_ = 0;
    int mode_ = kInputAnyText;
    std::optional<std::string> text_;
    engine::TextField* textField_ = nullptr;  // child
    bool editing_ = false;
    bool keyboardShown_ = false;
    engine::Ref<engine::Action> cursorAction_;
    engine::Sprite* background_ = nullptr;  // child or none
    Done onDone_;
};
