/*
 * Draws the assistant page in two parts, a ring area 696 units high at the top and a text line
 * with the claim button under it. LittleHelperScene creates the layer with a size and then has to
 * call initView(), because upNumber() and upObtainButnBG() use the nodes built there. The scene
 * pushes in digits, ring frames and button state; a press goes the other way, through action() and
 * report().
 */
#include "activity/daily/little_assistant/LittleHelperLayer.h"

#include "activity/daily/little_assistant/AssistantRules.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Size kRingSize{558, 558};
constexpr engine::Size kInkSize{194, 194};
constexpr engine::Size kClaimSize{154, 86};
constexpr float kDigitWidth = 70;
constexpr float kDigitHeight = 88;
constexpr std::uint8_t kShadeOpacity = 109;
// Marks the running ring sequence so that palyTo() can find and stop it before starting another.
constexpr int kRingActionTag = 42;

std::string ringPicture(int frame) { return "load_" + std::to_string(frame) + ".png"; }
}  // namespace

bool LittleHelperLayer::init(engine::Size size) {
    if (!BasicCCLayer::init()) return false;
    setContentSize(size);
    return true;
}

void LittleHelperLayer::initView() {
    // The layout hangs from the top edge: with a height of 1000 the ring area starts at 304 and
    // the bottom view is laid out downwards from 252.
    const float y = contentSize().height - kRingAreaHeight;
    initAnimationView(y);
    initBottomView(y - 52);
}

void LittleHelperLayer::initAnimationView(float y) {
    const float width = contentSize().width;
    auto* shade = engine::ColorLayer::create(engine::Color4(0, 0, 0, kShadeOpacity), width, kRingAreaHeight);
    shade->setPosition(0, y);
    addChild(shade, 0);
    const Vec2 centre(width / 2, y + kRingAreaHeight / 2);
    if (auto* background = engine::Sprite::create("loading_bg.png")) {
        background->setContentSize(kRingSize);
        background->setPosition(centre);
        addChild(background, 1);
    }
    ring_ = engine::Sprite::create(ringPicture(1));
    if (ring_) {
        ring_->setContentSize(kRingSize);
        ring_->setPosition(centre);
        // Stays hidden until showFrame() runs, since 0 steps means no ring at all.
        ring_->setVisible(false);
        addChild(ring_, 2);
    }
    if (auto* ink = engine::Sprite::create("number_moji.png")) {
        ink->setContentSize(kInkSize);
        ink->setPosition(centre);
        addChild(ink, 3);
    }
    numberBox_ = engine::Node::create();
    numberBox_->setAnchorPoint(Vec2(0, 0.5f));
    numberBox_->setPosition(centre);
    addChild(numberBox_, 4);
}

void LittleHelperLayer::initBottomView(float y) {
    const float width = contentSize().width;
    tips_ = getText("", look::kWhiteTitle, look::kTitleSize);
    tips_->setPosition(width / 2, y - 18);
    tips_->setVisible(false);
    addChild(tips_, 1);
    claim_ = createActionButton(LanguageManage::getInstance()->getString("button_lingqu"), ActionLook::Free, kClaimTag,
                                Vec2(width / 2, y - 135), ButtonHandler(this, &LittleHelperLayer::action), kClaimSize);
    claim_->setVisible(false);
    addChild(claim_, 1);
}

void LittleHelperLayer::upObtainButnBG(bool enabled) {
    claim_->setVisible(true);
    tips_->setVisible(true);
    claim_->setEnabled(enabled);
    // The look is swapped along with the enabled state; if the picture can't be made, the earlier
    // background stays.
    if (auto* background =
            engine::NineSliceSprite::create(enabled ? look::kFreeButton : look::kExhaustedButton, look::kButtonCaps))
        claim_->setBackgroundForState(background, engine::ControlState::Normal);
}

void LittleHelperLayer::action(engine::Object*) { report(kClaimTag, nullptr); }

void LittleHelperLayer::showFrame(int frame) {
    ringFrame_ = frame;
    if (!ring_) return;
    ring_->setFile(ringPicture(frame));
    // Set again after the picture changes, so that a frame's own size doesn't decide how large the
    // ring is drawn.
    ring_->setContentSize(kRingSize);
    ring_->setVisible(true);
}

void LittleHelperLayer::palyTo(int frames) {
    if (!ring_) return;
    // An earlier run must end first, or its remaining calls would mix their frames with the new
    // ones.
    ring_->stopActionByTag(kRingActionTag);
    frames = std::min(frames, assistant::kRingFrames);
    if (frames <= 0) {
        ringFrame_ = 0;
        ring_->setVisible(false);
        return;
    }
    std::vector<engine::TimedAction*> steps;
    for (int frame = 1; frame <= frames; ++frame) {
        // For 3 frames the list is call 1, delay, call 2, delay, call 3: the ring reaches its last
        // frame after 0.05 seconds and stays there.
        steps.push_back(engine::Call::create([this, frame] { showFrame(frame); }));
        if (frame < frames) steps.push_back(engine::Delay::create(kFrameSeconds));
    }
    engine::Action* run = ring_->runAction(engine::Sequence::create(steps));
    if (run) run->setTag(kRingActionTag);
}

void LittleHelperLayer::upNumber(long long activity) { setSitAction(assistant::digitPictures(activity)); }

void LittleHelperLayer::setSitAction(const std::vector<std::string>& digits) {
    numberBox_->removeAllChildren();
    const float width = static_cast<float>(digits.size()) * kDigitWidth;
    numberBox_->setContentSize(engine::Size(width, kDigitHeight));
    // The box is anchored at its left edge, so it moves left by half its width: three digits make
    // 210, and their centres lie at 35, 105 and 175 inside it.
    numberBox_->setPositionX(contentSize().width / 2 - width / 2);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (auto* digit = engine::Sprite::create(digits[i])) {
            digit->setPosition(static_cast<float>(i) * kDigitWidth + kDigitWidth / 2, kDigitHeight / 2);
            numberBox_->addChild(digit);
        }
    }
}
