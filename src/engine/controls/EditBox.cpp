#include "engine/controls/EditBox.h"

#include <algorithm>

namespace engine {

namespace {
std::size_t countCharacters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

/// The first `n` whole characters of `s`.
std::string firstCharacters(const std::string& s, std::size_t n) {
    std::size_t i = 0, seen = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == n) break;
            ++seen;
        }
        ++i;
    }
    return s.substr(0, i);
}
}  // namespace

EditBox::EditBox() { setTouchPriority(kEditBoxTouchPriority); }

bool EditBox::init(Size size, NineSliceSprite* background) {
    if (!Control::init()) return false;
    setContentSize(size);
    if (background) {
        background_ = background;
        background->setAnchorPoint(Vec2(0, 0));
        background->setPosition(Vec2());
        background->setPreferredSize(size);
        addChild(background, 0);
    }
    field_ = TextField::create("", Size(size.width - 16, size.height), TextAlign::Left, "Arial",
                               std::max(16.0f, size.height * 0.5f));
    field_->setAnchorPoint(Vec2(0, 0));
    field_->setPosition(Vec2(8, 0));
    field_->setDelegate(this);
    addChild(field_.get(), 1);
    return true;
}

void EditBox::setText(const std::string& text) { field_->setString(text); }
std::string EditBox::text() const { return field_->string(); }
void EditBox::setPlaceHolder(const std::string& text) { field_->setPlaceholder(text); }

void EditBox::setFont(const std::string& name, float size) {
    field_->label()->setFontName(name);
    field_->label()->setFontSize(size);
    field_->setString(field_->string());
}

void EditBox::setPassword(bool on) { field_->setSecure(on); }
bool EditBox::isPassword() const { return field_->isSecure(); }

void EditBox::openKeyboard() { field_->attachWithIME(); }

bool EditBox::onTouchBegan(Touch& touch) { return isEnabled() && isVisibleOnScreen() && isTouchInside(touch); }

void EditBox::onTouchEnded(Touch& touch) {
    if (isTouchInside(touch)) openKeyboard();
}

bool EditBox::textFieldShouldAttach(TextField*) {
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
    return true;
}

bool EditBox::textFieldShouldDetach(TextField*) {
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    return true;
}

void EditBox::textFieldDidChange(TextField* field) {
    if (delegate_) delegate_->editBoxTextChanged(this, field->string());
}

bool EditBox::textFieldShouldInsert(TextField* field, const std::string& text) {
    if (text[0] == '\n') {
        if (delegate_) delegate_->editBoxReturn(this);
        return true;
    }
    std::string piece = text.substr(0, text.find('\n'));
    if (inputMode_ == EditBoxInputMode::Numeric || inputMode_ == EditBoxInputMode::PhoneNumber ||
        inputMode_ == EditBoxInputMode::Decimal) {
        std::erase_if(piece, [&](char c) {
            bool digit = c >= '0' && c <= '9';
            return !(digit || (inputMode_ == EditBoxInputMode::Decimal && c == '.'));
        });
    }
    if (maxLength_ >= 0) {
        std::size_t have = countCharacters(field->string());
        std::size_t room = have >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - have;
        // A paste that is too long is cut at the limit, not refused whole.
        if (countCharacters(piece) > room) piece = firstCharacters(piece, room);
    }
    if (piece != text.substr(0, text.find('\n'))) {
        if (!piece.empty()) {
            field->setString(field->string() + piece);
            if (delegate_) delegate_->editBoxTextChanged(this, field->string());
        }
        return false;
    }
    return true;
}

}  // namespace engine
