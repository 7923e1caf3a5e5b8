/*
 * Holds one line of UTF-8 text and connects it to a single shared input method. Host events enter
 * through TextInput, which passes them to the attached field; the field asks its delegate, changes
 * its text, and refresh lays out the labels again. TextInput keeps its own copy of the open
 * composition to decide whether Backspace and Enter belong to the input method or to the field.
 * Attaching and detaching start at the field, which consults the delegate before TextInput
 * switches the keyboard through the hook.
 */
#include "engine/controls/TextField.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/Node.h"

namespace engine {

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). The text "aé" has
// three bytes, of which the last is a continuation, so the count is 2.
std::size_t countCharacters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

/// Where the last whole character of `s` starts.
std::size_t lastCharacterStart(const std::string& s) {
    // Steps back over continuation bytes to a lead byte: for "aé" from index 2 to 1. An empty
    // string gives 0.
    if (s.empty()) return 0;
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}
}  // namespace

TextField::TextField() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

TextField::~TextField() = default;

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return init(placeholder, Size(), TextAlign::Left, fontName, fontSize);
}

bool TextField::init(const std::string& placeholder, Size dimensions, TextAlign align, const std::string& fontName,
                     float fontSize) {
    placeholder_ = placeholder;
    dimensions_ = dimensions;
    align_ = align;
    label_ = Label::create("", fontName, fontSize);
    label_->setAnchorPoint(Vec2(0, 0));
    addChild(label_.get());
    compositionLabel_ = Label::create("", fontName, fontSize);
    compositionLabel_->setAnchorPoint(Vec2(0, 0));
    compositionLabel_->setColor(Color3(200, 200, 255));
    addChild(compositionLabel_.get());
    compositionLine_ = ColorLayer::create(Color4(200, 200, 255, 255), 1, 2);
    addChild(compositionLine_.get());
    refresh();
    return true;
}

// Does not call textFieldDidChange; only typed insertions and deletions do.
void TextField::setString(const std::string& text) {
    text_ = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setColor(Color3 c) {
    textColor_ = c;
    refresh();
}

void TextField::setPlaceholderColor(Color3 c) {
    placeholderColor_ = c;
    refresh();
}

void TextField::setSecure(bool on) {
    secure_ = on;
    refresh();
}

void TextField::setOpacity(std::uint8_t o) { Node::setOpacity(o); }

std::size_t TextField::characterCount() const { return countCharacters(text_); }

void TextField::refresh() {
    // Setters may run before init has made the labels; their values are kept and shown by the
    // refresh at the end of init.
    if (!label_) return;
    std::string shown;
    if (secure_) {
        for (std::size_t i = 0; i < countCharacters(text_); ++i) shown += "\u2022";
    } else {
        shown = text_;
    }
    // An open composition hides the placeholder even while the text itself is still empty.
    bool placeholder = text_.empty() && composition_.empty();
    label_->setString(placeholder ? placeholder_ : shown);
    label_->setColor(placeholder ? placeholderColor_ : textColor_);
    compositionLabel_->setString(composition_);
    Size a = label_->contentSize();
    if (placeholder) a.width = 0;  // the composition starts where the text ends
    Size b = compositionLabel_->contentSize();
    float width = (placeholder ? label_->contentSize().width : a.width + b.width);
    float height = std::max({a.height, b.height, label_->lineHeight()});
    // A dimension of 0 means the box fits its content on that axis. In a box 200 wide, content 60
    // wide starts at 0 for left, 70 for centre and 140 for right.
    Size box(dimensions_.width > 0 ? dimensions_.width : width, dimensions_.height > 0 ? dimensions_.height : height);
    float x = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? (box.width - width) / 2 : box.width - width;
    float y = (box.height - height) / 2;
    label_->setPosition(Vec2(x, y));
    compositionLabel_->setPosition(Vec2(x + a.width, y));
    compositionLine_->setVisible(!composition_.empty());
    compositionLine_->setContentSize(Size(b.width, 2));
    compositionLine_->setPosition(Vec2(x + a.width, y + 2));
    setContentSize(box);
}

bool TextField::attachWithIME() {
    if (isAttached()) return true;
    if (delegate_ && !delegate_->textFieldShouldAttach(this)) return false;
    TextInput::shared().attach(this);
    return true;
}

bool TextField::detachWithIME() {
    if (!isAttached()) return false;
    if (delegate_ && !delegate_->textFieldShouldDetach(this)) return false;
    // Text still being composed is dropped, not added to the text.
    composition_.clear();
    refresh();
    TextInput::shared().detach(this);
    return true;
}

bool TextField::isAttached() const { return TextInput::shared().attached() == this; }

void TextField::insertText(const std::string& text) {
    if (text.empty()) return;
    // Delegate calls below may release the last outside reference to the field, so it holds itself
    // until the end.
    Ref<TextField> keep(this);
    if (delegate_ && !delegate_->textFieldShouldInsert(this, text)) return;
    auto nl = text.find('\n');
    // A leading newline is Enter: nothing is inserted and the field only tries to detach, which
    // the delegate may still refuse.
    if (nl == 0) {
        detachWithIME();
        return;
    }
    // Text after the first newline is discarded: "ab\ncd" adds "ab", reports the change and then
    // detaches. Without a newline nl is npos and substr takes the whole piece.
    text_ += text.substr(0, nl);
    refresh();
    if (delegate_) delegate_->textFieldDidChange(this);
    if (nl != std::string::npos) detachWithIME();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    Ref<TextField> keep(this);
    std::size_t at = lastCharacterStart(text_);
    // The whole character is passed to the delegate and erased, so a multi-byte character never
    // leaves a partial sequence behind.
    std::string deleted = text_.substr(at);
    if (delegate_ && !delegate_->textFieldShouldDelete(this, deleted)) return;
    text_.erase(at);
    refresh();
    if (delegate_) delegate_->textFieldDidChange(this);
}

void TextField::setComposition(const std::string& text) {
    composition_ = text;
    refresh();
}

// --- the input method --------------------------------------------------------------------

TextInput& TextInput::shared() {
    static TextInput t;
    return t;
}

TextField* TextInput::attached() const { return field_.get(); }

void TextInput::attach(TextField* field) {
    if (field_.get() == field) return;
    if (field_) {
        // Detaching resets field_, so the old field needs its own reference until the call
        // returns.
        Ref<TextField> old = field_;
        // The old field loses the keyboard whether or not its delegate likes it.
        if (!old->detachWithIME()) field_.reset();
    }
    field_ = field;
    composing_.clear();
    if (hook_) hook_(true, field->worldBoundingBox());
}

void TextInput::detach(TextField* field) {
    // A detach from a field that is no longer the attached one must not close the keyboard for the
    // current one.
    if (field_.get() != field) return;
    field_.reset();
    composing_.clear();
    if (hook_) hook_(false, Rect());
}

void TextInput::commit(const std::string& text) {
    // Read before the clear, because only a commit that closes a composition blocks Enter for the
    // rest of the frame. Plain typing leaves Enter free.
    bool wasComposing = !composing_.empty();
    composing_.clear();
    if (wasComposing) committedThisFrame_ = true;
    if (!field_) return;
    Ref<TextField> f = field_;
    // The composition is removed first, so that the same text does not show twice once it is
    // inserted.
    f->setComposition("");
    f->insertText(text);
}

void TextInput::compose(const std::string& text) {
    composing_ = text;
    if (field_) field_->setComposition(text);
}

void TextInput::backspace() {
    if (!composing_.empty() || !field_) return;  // the input method edits its own composition
    Ref<TextField> f = field_;
    f->deleteBackward();
}

void TextInput::enter() {
    // Enter inside a composition chooses the candidate; it is not the end of input.
    if (!composing_.empty() || committedThisFrame_ || !field_) return;
    Ref<TextField> f = field_;
    f->insertText("\n");
}

}  // namespace engine
