#pragma once
// An edit box: a text field over a nine-slice background that opens the keyboard when
// tapped, with a placeholder, a password mode and a return key type.

#include <string>

#include "engine/controls/ControlButton.h"
#include "engine/controls/TextField.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

enum class KeyboardReturnType { Default, Done, Send, Search, Go };
enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };

/// The priority edit boxes register at.
inline constexpr int kEditBoxTouchPriority = -128;

class EditBox : public Make<EditBox, Control>, public TextFieldDelegate {
public:
    EditBox();
    using Control::init;
    /// `background` may be null (no picture).
    bool init(Size size, NineSliceSprite* background);

    void setText(const std::string& text);
    std::string text() const;
    void setPlaceHolder(const std::string& text);
    void setFont(const std::string& name, float size);
    void setPassword(bool on);
    bool isPassword() const;
    void setMaxLength(int characters) { maxLength_ = characters; }
    int maxLength() const { return maxLength_; }
    void setInputMode(EditBoxInputMode m) { inputMode_ = m; }
    void setReturnType(KeyboardReturnType t) { returnType_ = t; }
    KeyboardReturnType returnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* d) { delegate_ = d; }
    EditBoxDelegate* delegate() const { return delegate_; }
    TextField* field() const { return field_.get(); }

    void openKeyboard();

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

    bool textFieldShouldAttach(TextField* field) override;
    bool textFieldShouldDetach(TextField* field) override;
    bool textFieldShouldInsert(TextField* field, const std::string& text) override;
    void textFieldDidChange(TextField* field) override;

private:
    Ref<TextField> field_;
    Ref<NineSliceSprite> background_;
    EditBoxDelegate* delegate_ = nullptr;
    int maxLength_ = -1;
    EditBoxInputMode inputMode_ = EditBoxInputMode::SingleLine;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
};

}  // namespace engine
