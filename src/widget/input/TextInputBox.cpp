/*
 * Runs a text field as its delegate and turns the field's questions into the box's state. A tap
 * attaches or detaches the field; attaching starts a blink, and detaching stops it, stores the
 * text and then calls the owner. Each insertion is first judged against the limit and mode, and
 * each deletion sends a copy of the removed text flying off the screen.
 */
#include "widget/input/TextInputBox.h"

#include "engine/graphics/Texture.h"

#include <random>

#include "engine/graphics/Director.h"
#include "widget/util/TouchPriorities.h"

namespace {
constexpr engine::Size kBackgroundSize{350, 55};
const char* const kFont = "Thonburi";
constexpr float kFontSize = 36;

// A non-negative 31-bit random number.
std::uint32_t random31() {
    // The generator is shared by every box and has a fixed seed, so each run of the program draws
    // the same sequence.
    static std::minstd_rand generator(20151012);
    return static_cast<std::uint32_t>(generator()) & 0x7FFFFFFFu;
}
}  // namespace

TextInputBox* TextInputBox::createTextInputBox(const char* background, engine::Vec2 position, Done onDone,
                                               int maxLength, int mode) {
    // A box whose setup fails is deleted here and the caller gets null. A good one is
    // autoreleased, so the caller must add it to a parent or hold it to keep it.
    auto* box = new TextInputBox();
    if (!box->setUp(background, position, std::move(onDone), maxLength, mode)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

TextInputBox::~TextInputBox() {
    // The field may outlive the box if something else holds it, and must not call a destroyed
    // delegate. It is null when setup stopped early.
    if (textField_) textField_->setDelegate(nullptr);
}

bool TextInputBox::setUp(const char* background, engine::Vec2 position, Done onDone, int maxLength, int mode) {
    if (!engine::Layer::init()) return false;
    maxLength_ = maxLength;
    mode_ = mode;
    onDone_ = std::move(onDone);
    if (background) {
        background_ = engine::Sprite::create(background);
        engine::Size own = background_->contentSize();
        // Each direction is scaled on its own to reach the fixed size: a picture 700 wide gets 350
        // / 700 = 0.5. The lower bound of 1 avoids dividing by zero for an empty picture.
        background_->setScaleX(
            static_cast<float>(kBackgroundSize.width / static_cast<double>(std::max(1.0f, own.width))));
        background_->setScaleY(
            static_cast<float>(kBackgroundSize.height / static_cast<double>(std::max(1.0f, own.height))));
        background_->setPosition(position);
        addChild(background_, 100);
    }
    textField_ = engine::TextField::create(" ", kFont, kFontSize);
    textField_->setDelegate(this);
    textField_->setPosition(position);
    addChild(textField_, 500);

    setTouchPriority(touch_priority::kInputBox);
    setSwallowsTouches(false);  // taps still reach what lies behind the box
    setTouchEnabled(true);
    return true;
}

// Touches are accepted wherever they begin, so the release decides. The point is converted because
// the background's bounding box is in this layer's coordinates. Without a background there is no
// area to test, and a release anywhere toggles the keyboard.
void TextInputBox::onTouchEnded(engine::Touch& touch) {
    if (background_ && !background_->boundingBox().contains(convertToNodeSpace(touch.location()))) return;
    if (keyboardShown_) {
        // Cleared before detaching, because the owner's callback can run from there and may remove
        // the box.
        keyboardShown_ = false;
        textField_->detachWithIME();
    } else {
        keyboardShown_ = true;
        textField_->attachWithIME();
    }
}

// The editing flag stops a repeated attach from starting a second blink over the first. One blink
// lasts half a second, and the action is kept so that detaching can stop exactly that one.
bool TextInputBox::textFieldShouldAttach(engine::TextField* field) {
    if (!editing_) {
        cursorAction_ = engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeOut::create(0.25f), engine::FadeIn::create(0.25f)}));
        field->runAction(cursorAction_);
        editing_ = true;
    }
    return true;
}

// A detach with no editing under way is allowed but doesn't call the owner again. Text and flags
// are settled before the callback, so the owner can read the new text and sees the box as closed.
bool TextInputBox::textFieldShouldDetach(engine::TextField* field) {
    if (!editing_) return true;
    keyboardShown_ = false;
    text_ = field->string();
    editing_ = false;
    if (cursorAction_) field->stopAction(cursorAction_);
    cursorAction_.reset();
    // The blink can stop halfway through a fade, which would leave the text partly transparent.
    field->setOpacity(255);
    engine::Ref<TextInputBox> keep(this);  // the owner may remove the box
    onDone_(this);
    return true;
}

bool TextInputBox::textFieldShouldInsert(engine::TextField* field, const std::string& text) {
    InsertDecision decision = judgeInsertion(field->string(), text, maxLength_, mode_);
    switch (decision.kind) {
        case InsertDecision::Kind::Submit: return true;  // the field ends the input
        case InsertDecision::Kind::Refuse: return false;
        case InsertDecision::Kind::Insert:
            if (decision.text == text) return true;
            // A piece too long for the limit goes in cut at the limit; a newline inside a
            // pasted piece still ends the input after what came before it.
            field->insertText(decision.text);
            if (text.find_first_of("\r\n") != std::string::npos && field->isAttached()) field->detachWithIME();
            // The shortened piece is already in the field; returning true would let the full piece
            // in as well.
            return false;
    }
    return false;
}

bool TextInputBox::textFieldShouldDelete(engine::TextField* field, const std::string& deleted) {
    flyAway(deleted);
    return true;
}

void TextInputBox::flyAway(const std::string& deleted) {
    auto* label = engine::Label::create(deleted, kFont, kFontSize);
    float fieldWidth = textField_->contentSize().width;
    // Starts the copy at the right end of the field's text: with a field 100 wide and a label 20
    // wide, the shift is 40, which lines up their right edges.
    label->setPosition(textField_->position() + engine::Vec2((fieldWidth - label->contentSize().width) / 2, 0));
    addChild(label);

    engine::Size win = engine::Director::shared().winSize();
    // Dividing a 31-bit number by 2^32 gives 0 up to just under 0.5, so the flight ends between
    // half the window's height and its full height.
    double r = random31() * (1.0 / 4294967296.0);
    float spin = (random31() & 1) ? 360.0f : -360.0f;
    // Move, spin and fade run together for one second; five turns of 0.2 seconds match the other
    // two.
    auto* flight = engine::Spawn::create({
        engine::MoveTo::create(1.0f, {-win.width / 4, static_cast<float>(win.height * (0.5 + r))}),
        engine::Repeat::create(engine::RotateBy::create(0.2f, spin), 5),
        engine::FadeOut::create(1.0f),
    });
    engine::Node* node = label;
    label->runAction(engine::Sequence::create(
        {flight, engine::Call::create([this, node] { callbackRemoveNodeWhenDidAction(node); })}));
}

void TextInputBox::clearInputLabel() { textField_->setString(""); }

void TextInputBox::callbackRemoveNodeWhenDidAction(engine::Node* node) {
    // The parent check skips a label that has already left the box.
    if (node && node->parent() == this) removeChild(node, true);
}
