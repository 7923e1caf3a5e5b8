#pragma once
// One-line text entry on the platform's input method.
//
// A text field attached to the input method receives typed text, composition (the input
// method's pre-edit text, shown after the text in a lighter colour until it is committed),
// deletions and Enter. Enter while a composition is open belongs to the input method and
// never reaches the field. The delegate may refuse an attach, a detach, an insertion or a
// deletion; an inserted newline detaches the field (the end of input).

#include <functional>
#include <string>

#include "engine/graphics/Label.h"

namespace engine {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    /// Return false to refuse the keyboard.
    virtual bool textFieldShouldAttach(TextField* field) { return true; }
    /// Return false to keep the keyboard.
    virtual bool textFieldShouldDetach(TextField* field) { return true; }
    /// Return false to refuse `text` (a committed piece, or "\n" for Enter).
    virtual bool textFieldShouldInsert(TextField* field, const std::string& text) { return true; }
    /// Return false to keep the last character.
    virtual bool textFieldShouldDelete(TextField* field, const std::string& deleted) { return true; }
    /// The text changed (after an insertion or a deletion).
    virtual void textFieldDidChange(TextField* field) {}
};

class TextField : public Make<TextField, Node> {
public:
    TextField();
    ~TextField() override;
    bool init() { return init("", "Arial", 24); }
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init(const std::string& placeholder, Size dimensions, TextAlign align, const std::string& fontName,
              float fontSize);

    void setDelegate(TextFieldDelegate* d) { delegate_ = d; }
    TextFieldDelegate* delegate() const { return delegate_; }
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setPlaceholder(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setColor(Color3 c) override;
    void setPlaceholderColor(Color3 c);
    /// Shows dots in place of the characters.
    void setSecure(bool on);
    bool isSecure() const { return secure_; }
    /// The composition shown after the text (empty when none).
    const std::string& composition() const { return composition_; }
    /// Number of characters (not bytes) of the text.
    std::size_t characterCount() const;
    /// The label that shows the text (for layout).
    Label* label() const { return label_.get(); }
    void setOpacity(std::uint8_t o) override;

    /// Opens the keyboard for this field; false when the delegate refuses.
    bool attachWithIME();
    /// Closes it; false when the delegate refuses.
    bool detachWithIME();
    bool isAttached() const;

    // What the input method delivers (the host and the tests call these through TextInput).
    void insertText(const std::string& text);
    void deleteBackward();
    void setComposition(const std::string& text);

private:
    void refresh();
    Ref<Label> label_;
    Ref<Label> compositionLabel_;
    Ref<Node> compositionLine_;
    Size dimensions_;
    TextAlign align_ = TextAlign::Left;
    TextFieldDelegate* delegate_ = nullptr;
    std::string text_, placeholder_, composition_;
    Color3 textColor_{255, 255, 255}, placeholderColor_{160, 160, 160};
    bool secure_ = false;
};

/// The platform input method: one field at a time is attached.
class TextInput {
public:
    static TextInput& shared();
    TextField* attached() const;
    /// The host: start and stop the platform's text input when a field attaches / detaches.
    void setPlatformHooks(std::function<void(bool on, Rect worldRect)> hook) { hook_ = std::move(hook); }

    // Events from the host (SDL text input and editing, keys).
    void commit(const std::string& text);
    void compose(const std::string& text);
    void backspace();
    void enter();
    /// The host calls this once per frame: an Enter in the same frame as the commit that
    /// closed a composition belongs to the input method.
    void newFrame() { committedThisFrame_ = false; }

    // Used by TextField.
    void attach(TextField* field);
    void detach(TextField* field);

private:
    Ref<TextField> field_;
    std::string composing_;
    bool committedThisFrame_ = false;
    std::function<void(bool, Rect)> hook_;
};

}  // namespace engine
