/*
 * Runs a panel that slides open and shut in two timed phases each way. setImage() has to supply
 * the three pictures before the scene is entered; onEnter() then calls show(), which wraps them in
 * clipping nodes and starts the slide, and showEnd() swaps the sliding part for the resting one
 * and begins to listen for taps. A tap leads to hide(), which swaps back and slides up, and
 * hideEnd() leaves the scene. The members own the nodes, so a part can be detached in one phase
 * and attached again in a later one.
 */
#include "home/UserInfoScene.h"

#include "engine/core/Scheduler.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "scene/stack/SceneControl.h"
#include "text/LanguageManage.h"
#include "widget/util/Amounts.h"
#include "widget/util/TextFormat.h"

using engine::Vec2;

namespace {

// Keys of the two phase timers; separate names let onExit() cancel the opening without touching a
// pending close.
const std::string kShowEnd = "show-end";
const std::string kHideEnd = "hide-end";

/// The top strip of the screen, where the home screen's top bar stays while the panel opens.
engine::Node* stripStencil() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    auto* strip = engine::Node::create();
    strip->setContentSize({visible.width, UserInfoScene::kStripHeight});
    strip->setPosition(0, visible.height - UserInfoScene::kStripHeight);
    return strip;
}

// One figure of the panel: key names the caption's text, field the number in the player's record,
// and column and row index xs and ys in init().
struct Total {
    const char* key;
    const char* field;
    int column;  // 0, 1, 2
    int row;  // 0 the upper, 1 the lower
};
constexpr Total kTotals[] = {
    {"user_fame", "fame", 0, 0},
    {"user_skill", "skill", 1, 0},
    {"user_fcombat", "combat", 2, 0},
    {"user_first_attack", "first_attack", 0, 1},
    {"user_state_point", "state_point", 1, 1},
    {"user_ranking", "ranking", 2, 1},
};

}  // namespace

// The picture becomes a child of the returned node. When inverted, only the stencil's y is used:
// on a screen 1000 high the strip starts at 770, so the clip box runs from 0 to 770.
engine::Node* getNode(engine::Node* stencil, engine::Node* picture, bool inverted) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (picture) picture->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    engine::Node* clip = stencil;
    if (inverted && stencil) {
        // Clipping works with boxes: what lies outside the strip is the box below it.
        clip = engine::Node::create();
        clip->setContentSize({visible.width, stencil->position().y});
    }
    auto* node = engine::ClippingNode::create(clip);
    if (picture) node->addChild(picture);
    return node;
}

bool UserInfoScene::init() {
    if (!QAVModelScene::init()) return false;
    hiding_ = 0;
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;
    const float h = visible.height;

    auto* background = engine::Sprite::create("bg_info.png");
    background->setAnchorPoint({0.5f, 1});
    // The anchor is the top edge, so the upper 32 points lie behind the 230 high strip, which is
    // added at a higher z order.
    background->setPosition(w * 0.5f, h - 198);
    addChild(background);

    engine::Dictionary* info = userModel_->getGameUserInfo();
    if (!info) return false;
    engine::Dictionary* list = info->dict("player_total_info");
    engine::Dictionary* first = list ? list->dict("0") : nullptr;
    // The record is the list element itself, or wrapped in it under the list's name.
    engine::Dictionary* totals = first && first->dict("player_total_info") ? first->dict("player_total_info") : first;
    // Missing totals are no failure: the panel still opens, just without figures.
    if (!totals) return true;

    // For a 640 by 1136 screen the columns are at 106, 320 and 533 and the lines at 868 and 788.
    // Both lines fall in the band the slide uncovers, from 751 to 906.
    const int a = static_cast<int>(w / 3);
    const int y0 = static_cast<int>(h - 288);
    const float xs[] = {static_cast<float>(a / 2), w * 0.5f, static_cast<float>(a) + w * 0.5f};
    const float ys[] = {static_cast<float>(y0 + 20), static_cast<float>(y0 - 60)};
    for (const Total& total : kTotals) {
        creatText(
            GameStringFormat("%s %s", language_->getString(total.key), amountText(totals->i32(total.field)).c_str()),
            {xs[total.column], ys[total.row]}, 0);
    }
    return true;
}

// The timer callbacks capture this, so none may outlive the scene.
UserInfoScene::~UserInfoScene() { engine::Scheduler::shared().unscheduleAll(this); }

engine::Label* UserInfoScene::creatText(const std::string& text, Vec2 at, int tag) {
    auto* label = engine::Label::create(text, "Arial", 40);
    label->setColor({255, 255, 255});
    label->setPosition(at);
    addChild(label, 0, tag);
    return label;
}

void UserInfoScene::setImage(engine::Node* first, engine::Node* second, engine::Node* third) {
    setTop(first);
    setBottom(third);
    setMove(second);
}

void UserInfoScene::onEnter() {
    QAVModelScene::onEnter();
    show();
}

void UserInfoScene::onExit() {
    QAVModelScene::onExit();
    // Only the opening timer is dropped here. A pending hideEnd() still runs and checks for itself
    // which scene is current.
    engine::Scheduler::shared().unschedule(this, kShowEnd);
}

void UserInfoScene::show() {
    // Without all three pictures nothing is opened and no timer starts.
    if (!top_ || !move_ || !bottom_) return;
    if (top_->parent() || move_->parent()) return;  // already open (a second entry)
    // From here top_ holds the clipping node instead of the bare picture; the same happens to
    // move_ and bottom_. Once added, its parent is what the check above sees on a second entry.
    setTop(getNode(stripStencil(), top_, false));
    addChild(top_, 1);
    setMove(getNode(stripStencil(), move_, true));
    addChild(move_, 1);
    move_->runAction(engine::MoveTo::create(kSlideSeconds, {0, -kSlide}));
    // Wrapped now but attached only in showEnd(), after the slide; the slide takes a third of a
    // second and the phase half a second.
    setBottom(getNode(stripStencil(), bottom_, true));
    engine::Scheduler::shared().scheduleOnce(this, kShowEnd, kPhaseSeconds, [this] { showEnd(); });
}

void UserInfoScene::showEnd() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    auto* catcher = TouchLayer::create();
    // The reference in move_ keeps the node, with its position at the end of the slide, for hide()
    // to attach again.
    if (move_) move_->removeFromParent();
    if (bottom_) {
        addChild(bottom_, 1);
        // The same offset as the finished slide, so the replacement stands exactly where the
        // moving part stopped.
        bottom_->setPosition(0, -kSlide);
    }
    catcher->setContentSize(visible);
    catcher->setDelegate(this);
    // Added only now, so a tap during the opening slide does not reach hide().
    addChild(catcher, 0);
    open_ = true;
}

void UserInfoScene::touchAction(int) { hide(); }

void UserInfoScene::hide() {
    // The flag stays set until the scene goes, so further taps neither restart the slide nor
    // schedule a second close.
    if (hiding_ == 1) return;
    hiding_ = 1;
    // It comes back at the offset where it was detached, takes the place of bottom_ and slides
    // home from there.
    if (move_ && !move_->parent()) addChild(move_, 1);
    if (bottom_) bottom_->removeFromParent();
    if (move_) move_->runAction(engine::MoveTo::create(kSlideSeconds, {0, 0}));
    engine::Scheduler::shared().scheduleOnce(this, kHideEnd, kPhaseSeconds, [this] { hideEnd(); });
}

void UserInfoScene::hideEnd() {
    // The back key may have closed the panel meanwhile: pop once, and only the panel.
    if (isBackHandled() || SceneControl::getInstance()->getCurrentScene() != this) return;
    markBackHandled();
    popSence(false);
}
