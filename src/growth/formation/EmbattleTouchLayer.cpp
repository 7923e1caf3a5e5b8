/*
 * Lays out the grid, the bench and the substitute menu, and runs the drag between them. A touch
 * takes a copy from the panel under it, moves update the copy and the highlighted target, and the
 * release turns origin and target into a report for the action delegate. The copy and the origin's
 * hidden picture then wait for an answer: upGridData refills the panels after a new formation, and
 * upFaile restores the old view. Both paths end the drag, so a reply may arrive while a finger is
 * still down.
 */
#include "growth/formation/EmbattleTouchLayer.h"

#include "engine/controls/Touch.h"
#include "engine/graphics/Director.h"
#include "growth/formation/FormationRules.h"
#include "text/LanguageManage.h"
#include "widget/util/Lists.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
constexpr int kGridHeight = 495;
constexpr int kBenchHeight = 284;
constexpr int kDropDownWidth = 334;
constexpr int kDropDownHeight = 284;
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr int kCopyZ = 100;
constexpr int kDropDownZ = 50;
}  // namespace

bool EmbattleTouchLayer::init() {
    if (!TouchLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    // Touches are not swallowed, so other listeners still receive them while a drag runs here.
    setSwallowsTouches(false);
    return true;
}

void EmbattleTouchLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher::shared().add(this, kTouchPriority, false);
}

void EmbattleTouchLayer::initView(int level, const Json::Value& gridTemplate) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const int height = static_cast<int>(visible.height) - 114;
    setContentSize(engine::Size(visible.width, static_cast<float>(height)));

    top_ = EmbattleTopLayer::create();
    top_->initView(kGridHeight, level, gridTemplate);
    top_->setPosition(0, static_cast<float>(height - kGridHeight));
    addChild(top_);

    bottom_ = EmbattleBottomLayer::create();
    bottom_->initView(kBenchHeight, level, gridTemplate);
    bottom_->setPosition(0, 0);
    addChild(bottom_);

    // Title and menu go in the gap between bench and grid. With a visible height of 1136, height
    // is 1022, the grid starts at 1022 - 495 = 527, the bench is 284 high, and middle is 811 / 2 =
    // 405 in whole numbers.
    const int middle = (height - 211) / 2;
    auto* title = getText(LanguageManage::getInstance()->getString("TI_BU"), kYellow, 36);
    title->setPosition(183, static_cast<float>(middle));
    addChild(title);
    dropDown_ = DropDownMenuForEmbattle::create();
    dropDown_->initView(kDropDownWidth, kDropDownHeight);
    dropDown_->setPosition(225, static_cast<float>(middle));
    // At z 50 the menu lies over both panels, and a dragged copy at z 100 lies over the menu.
    addChild(dropDown_, kDropDownZ);
}

// --- the formation ------------------------------------------------------------------------------

engine::Array* EmbattleTouchLayer::getRoleList(int deploy) const {
    auto* roles = engine::Array::create();
    // Before the first reply the result is an empty array, not null.
    if (!data_) return roles;
    for (Dictionary* role : data_->list("role_list"))
        if (role->number("is_deploy") == deploy) roles->add(role);
    return roles;
}

engine::Array* EmbattleTouchLayer::getRoleListNoMainRole(Dictionary* reply) const {
    auto* roles = engine::Array::create();
    if (!reply) return roles;
    for (Dictionary* role : reply->list("role_list"))
        if (role->number("is_main_role") == 0) roles->add(role);
    return roles;
}

void EmbattleTouchLayer::upGridData() {
    // Any drag and selection end before the panels are refilled, because the copy and the marks
    // belong to the old formation.
    upFaile();
    if (!top_ || !bottom_ || !dropDown_) return;
    setplayer_grid(dictList2ArrayList(data_ ? data_->dict("player_grid") : nullptr));
    if (data_) {
        for (Dictionary* role : data_->list("role_list")) {
            if (role->number("is_deploy") == formation::kAsSubstitute) {
                settibuData(role);
                break;
            }
        }
    }
    setshangzhengList(getRoleList(formation::kOnGrid));
    setweiShangzhengList(getRoleList(formation::kOnBench));
    settibuList(getRoleListNoMainRole(data_.get()));

    // These setters only store the lists; the panels show them when upData runs below, so that has
    // to come last.
    top_->setplayer_grid(getplayer_grid());
    top_->setrole_list(getshangzhengList());
    bottom_->setrole_list(getweiShangzhengList());
    dropDown_->setTibuString(gettibuData());
    dropDown_->setdata(gettibuList());
    dropDown_->setLayerDelegate(this);
    top_->upData();
    bottom_->upData();
}

// This is the common way to cancel: it serves failed requests, drops without a report, cancelled
// touches and refills. getHead() finds the picture to restore, which is the inner head for a grid
// position and the head itself on the bench.
void EmbattleTouchLayer::upFaile() {
    if (top_) top_->clearSelection();
    if (bottom_) bottom_->clearSelection();
    if (moveHead_) {
        if (EmbattleRoleHead* origin = moveHead_->origin()) origin->getHead()->showPicture(true);
        moveHead_->removeFromParent();
        moveHead_ = nullptr;
    }
}

void EmbattleTouchLayer::layerActionDelegate(int, int action, engine::Object* role) {
    if (action != formation::kSubstitute) return;
    // The incoming grid id is ignored, as a choice from the menu is reported for the substitute's
    // own grid id.
    if (action_) action_->layerActionDelegate(formation::kSubstituteGrid, formation::kSubstitute, role);
}

// --- dragging -----------------------------------------------------------------------------------

void EmbattleTouchLayer::upMoveSit(Vec2 world) {
    if (!moveHead_) return;
    const Vec2 local = convertToNodeSpace(world);
    moveHead_->setPosition(local.x - kHold, local.y - kHold);
}

void EmbattleTouchLayer::upMoveSelect(Vec2 world) {
    upMoveSit(world);
    // A drag that began on the bench gets no target there. The panel the finger is not over then
    // loses its selection, so at most one panel has a target when the drop is read.
    if (fromGrid_) bottom_->upSelect(world);
    top_->upSelect(world);
    if (bottom_->containsWorld(world)) top_->clearSelection();
    else bottom_->clearSelection();
}

bool EmbattleTouchLayer::onTouchBegan(engine::Touch& touch) {
    if (!isVisibleOnScreen() || !top_ || !bottom_) return false;
    if (dropDown_ && dropDown_->isOpen()) return false;
    // A copy left from a drop that no reply answered: its role shows where it was.
    if (moveHead_) upFaile();
    const Vec2 world = touch.location();
    // Everything outside the bench counts as the grid; if no position lies there, getMoveItem
    // returns null and the touch is declined.
    fromGrid_ = !bottom_->containsWorld(world);
    EmbattleCheckLayer* from = fromGrid_ ? static_cast<EmbattleCheckLayer*>(top_) : bottom_;
    engine::Ref<EmbattleRoleHead> copy(from->getMoveItem(world));
    if (!copy) return false;
    if (copy->isEmpty()) {
        // getMoveItem has already hidden the origin's picture, and this copy never becomes
        // moveHead_, so upFaile could not restore it later.
        if (EmbattleRoleHead* origin = copy->origin()) origin->getHead()->showPicture(true);
        return false;
    }
    moveHead_ = copy;
    addChild(copy.get(), kCopyZ);
    upMoveSit(world);
    touching_ = true;
    return true;
}

void EmbattleTouchLayer::onTouchMoved(engine::Touch& touch) {
    // A reply that ended the drag leaves nothing to move.
    if (!touching_ || !moveHead_) return;
    upMoveSelect(touch.location());
}

void EmbattleTouchLayer::onTouchEnded(engine::Touch& touch) {
    // The flag is cleared before any return, so later moves are ignored whichever way the drop
    // ends.
    const bool wasTouching = std::exchange(touching_, false);
    if (!wasTouching || !moveHead_) {
        upFaile();
        return;
    }
    moveHead_->removeFromParent();
    // Targets are worked out again at the release point, so a touch that ended without a last move
    // is still judged by where it was lifted.
    upMoveSelect(touch.location());

    EmbattleRoleHead* origin = moveHead_->origin();
    EmbattleRoleHead* onGrid = top_->getselectItem();
    EmbattleRoleHead* onBench = bottom_->getselectItem();
    formation::DropSite site;
    site.fromGrid = fromGrid_;
    site.originGrid = moveHead_->gridId();
    // With nothing selected on the grid the cast gives null and targetGrid keeps its default. A
    // drag from position 2 to position 5 gives originGrid 2 and targetGrid 5.
    if (auto* position = dynamic_cast<EmbattleItem*>(onGrid)) site.targetGrid = position->gridNumber();
    site.overBenchHead = fromGrid_ && onBench != nullptr;
    site.benchHeadEmpty = onBench && onBench->isEmpty();
    const auto report = formation::reportOfDrop(site);
    if (!report || !action_) {
        upFaile();
        return;
    }
    // The role is the bench head's when the report asks for it, otherwise the dragged one. The Ref
    // holds it through the call. moveHead_ stays set afterwards, so a reply or the next touch can
    // restore the origin.
    engine::Ref<Dictionary> role(report->benchRole ? onBench->getroleData() : origin ? origin->getroleData() : nullptr);
    action_->layerActionDelegate(report->gridId, report->action, role.get());
}

void EmbattleTouchLayer::onTouchCancelled(engine::Touch&) {
    touching_ = false;
    upFaile();
}
