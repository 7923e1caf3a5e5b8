/*
 * Builds the hub's top bar once, with empty labels, and fills it later through its update methods.
 * Those find most targets by tag and skip one that is absent, so they can be called in any order
 * once init() has run. Level, nickname, coins, avatar and VIP level arrive together in one
 * dictionary, while ingots, power and buffs have their own calls. Presses leave through the
 * delegate as integer codes: a button's tag, or a fixed code for mail and for a tap on the bar
 * itself.
 */
#include "home/HomeTopLayer.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "home/HomeRules.h"
#include "text/LanguageManage.h"
#include "widget/util/Amounts.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {

bool pictureExists(const std::string& name) { return engine::TextureCache::shared().exists(name); }

engine::Label* barLabel(engine::Node* bar, int size, engine::Color3 colour, int tag, Vec2 at, Vec2 anchor) {
    auto* label = engine::Label::create("", "Arial-BoldMT", static_cast<float>(size));
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    bar->addChild(label, 0, tag);
    return label;
}

engine::Sprite* sized(const char* file, engine::Size size, Vec2 at) {
    auto* sprite = engine::Sprite::create(file);
    sprite->setContentSize(size);
    sprite->setPosition(at);
    return sprite;
}

}  // namespace

bool HomeTopLayer::init() {
    if (!TouchLayer::init()) return false;
    const engine::Size visible = engine::Director::shared().visibleSize();
    setTouchPriority(1);
    setContentSize(engine::Size(visible.width, kHeight));
    setPosition(0, visible.height - kHeight);
    setAnchorPoint(Vec2(0, 0));

    auto* background = engine::NineSliceSprite::create("bg_black.png");
    background->setContentSize(engine::Size(visible.width, kHeight));
    background->setAnchorPoint(Vec2(0, 0));
    addChild(background);

    auto* strip = engine::Sprite::create("infobar.png");
    strip->setAnchorPoint(Vec2(0, 0.5f));
    strip->setPosition(120, 155);
    addChild(strip);

    auto* power = engine::NineSliceSprite::create("load_power.png");
    // Starts at width 0 and grows to the right from its left edge when upprogress sets the width.
    power->setContentSize(engine::Size(0, 40));
    power->setAnchorPoint(Vec2(0, 0));
    power->setPosition(122, 79);
    addChild(power, 0, kPowerBarTag);
    // Centred on the full bar: 122 + 400 / 2 = 322.
    barLabel(this, 26, {255, 225, 225}, kPowerTextTag, {322, 96}, {0.5f, 0.5f});

    addChild(createButn("", "btn_add_power.png", kAddPowerTag, {562, 98}, ButtonHandler(this, &HomeTopLayer::action),
                        {64, 64}, 0),
             0, kAddPowerTag);

    addChild(sized("avator_none.png", {182, 182}, {101, 155}));
    // Only the picture inside this node changes. The node is added between the backing and the
    // highlight, so a new avatar keeps its place between them.
    auto* holder = engine::Node::create();
    holder->setContentSize({146, 146});
    holder->setPosition(101, 155);
    addChild(holder, 0, kAvatarTag);
    addChild(sized("avator_highlight.png", {146, 146}, {101, 155}));

    auto* plate = engine::Sprite::create("info_level.png");
    plate->setPosition(42, 222);
    addChild(plate);
    barLabel(this, 30, {255, 255, 255}, kLevelTag, {42, 222}, {0.5f, 0.5f});
    barLabel(this, 34, {255, 255, 255}, kNicknameTag, {203, 210}, {0, 1});
    barLabel(this, 26, {255, 242, 0}, kIngotTag, {263, 161}, {0, 1});
    barLabel(this, 26, {255, 255, 255}, kCoinTag, {463, 161}, {0, 1});

    // The frame and the word carry tags so that analysis can keep them; the digits have none and
    // are rebuilt.
    auto* vip = engine::Node::create();
    vip->setPosition(101, 78);
    addChild(vip, 0, kVipBoxTag);
    auto* frame = engine::NineSliceSprite::create("bg_VIP.png", engine::Rect(47, 0, 1, 1));
    frame->setContentSize({94, 34});
    vip->addChild(frame, 0, kVipFrameTag);
    auto* word = engine::Sprite::create("font_VIP.png");
    // Holds until the first VIP level arrives; analysis then moves the word to make room for the
    // digits.
    word->setPosition(-18, 45);
    vip->addChild(word, 1, kVipWordTag);

    addChild(createButn("", "btn_signout.png", kSignOutTag, {visible.width - 61, 204},
                        ButtonHandler(this, &HomeTopLayer::action), {126, 126}, 0),
             0, kSignOutTag);

    // Under the power bar: its y (79) less its height (40) less 27.
    auto* buffs = engine::Node::create();
    buffs->setAnchorPoint(Vec2(0, 0.5f));
    buffs->setPosition(193, 12);
    addChild(buffs);
    // Kept by pointer: upAddition refills it, and HomeScene hides it before taking pictures of the
    // hub.
    additionBox_ = buffs;

    // The mail button shares its tag with the nickname; the bar keeps it by pointer.
    mailButton_ = createButn("", "icon_mailButn.png", kMailTag, {42, 112},
                             ButtonHandler(this, &HomeTopLayer::emailAction), {68, 68}, 0);
    addChild(mailButton_, 0, kMailTag);
    // The bar itself takes every touch at priority 1; its own buttons are asked before it.
    for (engine::ControlButton* button :
         {childByTag<engine::ControlButton>(kAddPowerTag), childByTag<engine::ControlButton>(kSignOutTag), mailButton_})
        if (button) button->setTouchPriority(touch_priority::kScrollMenu);
    return true;
}

void HomeTopLayer::upUserInfo(engine::Dictionary* info) {
    // A null answer keeps what is shown.
    if (!info) return;
    const int level = info->i32("level");
    const std::string nickname = info->text("nickname");
    const int role = info->i32("main_role_id");
    if (auto* label = childByTag<engine::Label>(kLevelTag)) label->setString(std::to_string(level));
    if (auto* label = childByTag<engine::Label>(kCoinTag)) label->setString(amountText(info->number("coins")));
    if (auto* label = childByTag<engine::Label>(kNicknameTag)) label->setString(nickname);
    if (engine::Node* holder = getChildByTag(kAvatarTag)) {
        // One avatar at a time: an update replaces the one shown.
        holder->removeAllChildren();
        auto* avatar = engine::Sprite::create(home::avatarPicture(role, pictureExists));
        avatar->setContentSize(holder->contentSize());
        avatar->setPosition(0, 0);
        holder->addChild(avatar);
    }
    LanguageManage::getInstance()->set_G_UserInfo(role, nickname, level);
    upVIPLevel(info->i32("vip_level"));
}

void HomeTopLayer::upIngnot(std::int64_t ingots) {
    if (auto* label = childByTag<engine::Label>(kIngotTag)) label->setString(amountText(ingots < 0 ? 0 : ingots));
}

void HomeTopLayer::upprogress(int current, int maximum) {
    // Only the bar is limited: 250 of 200 draws the full 400 points while the text reads 250/200.
    // The height 40 repeats the one from init().
    if (auto* bar = getChildByTag(kPowerBarTag)) bar->setContentSize({home::powerBarWidth(current, maximum), 40});
    if (auto* label = childByTag<engine::Label>(kPowerTextTag))
        label->setString(std::to_string(current) + "/" + std::to_string(maximum));
}

void HomeTopLayer::upVIPLevel(int level) { analysis(getChildByTag(kVipBoxTag), level); }

void HomeTopLayer::analysis(engine::Node* box, int level) {
    if (!box) return;
    // Held across removeAllChildren, which drops the box's own references and could otherwise
    // destroy both nodes before they are added again.
    engine::Ref<engine::Node> frame(box->getChildByTag(kVipFrameTag));
    engine::Ref<engine::Node> word(box->getChildByTag(kVipWordTag));
    // Takes away the digits of the previous level, which would otherwise stay beside the new ones.
    box->removeAllChildren();
    if (frame) box->addChild(frame, 0, kVipFrameTag);
    if (word) box->addChild(word, 1, kVipWordTag);

    // Level 12 puts the word at x -14, font_1.png at (12, 1) and font_2.png at (26, 0). Level 7
    // has no tens picture and puts font_7.png at (19, 0).
    const home::VipLayout layout = home::vipLayout(level, pictureExists);
    if (word) word->setPosition(layout.word);
    if (layout.tensPicture) {
        auto* tens = engine::Sprite::create(*layout.tensPicture);
        tens->setPosition(home::kVipTensAt);
        box->addChild(tens, 1);
    }
    // vipLayout tests only the tens picture, so the units picture is tested here and left out if
    // missing.
    if (pictureExists(layout.unitsPicture)) {
        auto* units = engine::Sprite::create(layout.unitsPicture);
        units->setPosition(layout.unitsX, 0);
        box->addChild(units, 1);
    }
}

void HomeTopLayer::upAddition(engine::Dictionary* list) {
    if (!additionBox_) return;
    // Undoes the hiding done by HomeScene::openPlayerPanel. A null list gives no icons and leaves
    // the box empty.
    additionBox_->setVisible(true);
    additionBox_->removeAllChildren();
    for (const home::BuffIcon& icon : home::buffIcons(list)) {
        auto* sprite = engine::Sprite::create(icon.picture);
        sprite->setPosition(icon.x, home::kBuffIconY);
        additionBox_->addChild(sprite);
    }
}

void HomeTopLayer::action(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    // The tag is the code itself, so a button's tag has to match the kReport value that HomeScene
    // switches on.
    if (delegate_ && node) delegate_->homeTopAction(node->tag(), nullptr);
}

void HomeTopLayer::emailAction(engine::Object*) {
    // Sends a fixed code, since the button's tag is also the nickname's.
    if (delegate_) delegate_->homeTopAction(kReportMail, nullptr);
}

void HomeTopLayer::onTouchEnded(engine::Touch& touch) {
    // Tested where the finger lifts, so a touch that began on the bar and slid off it reports
    // nothing.
    if (delegate_ && boundingBox().contains(touch.location())) delegate_->homeTopAction(kReportBarTap, nullptr);
}
