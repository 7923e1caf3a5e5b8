/*
 * Lays out the two halves of the formation editor, the battle grid and the bench, and answers
 * touches on them. The shared base finds the item under a world point and keeps at most one
 * selected. In both halves initView places the items and upData fills them from the role data.
 * Dragging takes a copy through getMoveItem and drops it through canChange, which alters the heads
 * shown but not the records they were filled from.
 */
#include "growth/formation/EmbattleCheckLayer.h"

#include "growth/formation/FormationRules.h"

using engine::Dictionary;
using engine::Vec2;

namespace {

constexpr int kLayerWidth = 720;
constexpr std::uint8_t kBenchShade = 76;

/// "role_sign" names the role's picture without its ending.
std::string pictureOf(const Dictionary& role) { return role.text("role_sign") + ".png"; }

}  // namespace

// --- the common panel --------------------------------------------------------------------------

void EmbattleCheckLayer::clearSelection() {
    if (selected_) selected_->setSelect(false);
    selected_ = nullptr;
}

bool EmbattleCheckLayer::containsWorld(Vec2 world) const {
    // The size is measured from the node's own origin, so the world point has to be brought into
    // local space first.
    const Vec2 local = convertToNodeSpace(world);
    return engine::Rect(Vec2(), contentSize()).contains(local);
}

EmbattleRoleHead* EmbattleCheckLayer::itemAt(Vec2 world) const {
    if (!items_) return nullptr;
    // An item's bounding box is in its parent's space, so this works only for items that are
    // direct children of the layer. Where boxes overlap, the first in the list wins.
    const Vec2 local = convertToNodeSpace(world);
    for (engine::Object* o : *items_) {
        auto* item = dynamic_cast<EmbattleRoleHead*>(o);
        if (item && item->boundingBox().contains(local)) return item;
    }
    return nullptr;
}

void EmbattleCheckLayer::select(EmbattleRoleHead* item) {
    // Selecting the same item again changes nothing, and null, from a touch beside the items,
    // clears the selection.
    if (selected_ == item) return;
    if (selected_) selected_->setSelect(false);
    selected_ = item;
    if (selected_) selected_->setSelect(true);
}

// --- the battle grid -----------------------------------------------------------------------------

bool EmbattleTopLayer::init() {
    if (!EmbattleCheckLayer::init()) return false;
    // The list must exist before initView runs, which adds to it without a test.
    setitemList(engine::Array::create());
    return true;
}

void EmbattleTopLayer::initView(int height, int level, const Json::Value& gridTemplate) {
    setContentSize(engine::Size(kLayerWidth, static_cast<float>(height)));
    const auto sealed = formation::sealedPositions(level, gridTemplate);
    for (int gridId = 1; gridId <= formation::kGridCount; ++gridId) {
        auto* item = EmbattleItem::create();
        if (!item) continue;
        const formation::Point at = formation::gridPosition(gridId, height);
        item->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
        item->setGridNumber(gridId);
        // Grid ids start at 1 and the sealed flags at 0, so position 1 reads element 0.
        item->setIsLevelInsufficient(sealed[static_cast<std::size_t>(gridId - 1)]);
        addChild(item);
        // Each position is kept twice: here with its own type for the grid's work, and in the item
        // list for the hit test.
        positions_.push_back(item);
        getitemList()->add(item);
    }
}

// Searches by grid number and not by index, because initView skips a position that could not be
// made and the later ones then move up.
EmbattleItem* EmbattleTopLayer::position(int gridId) const {
    for (EmbattleItem* item : positions_)
        if (item->gridNumber() == gridId) return item;
    return nullptr;
}

EmbattleRoleHead* EmbattleTopLayer::getCollisionItem(Vec2 world) { return itemAt(world); }

EmbattleRoleHead* EmbattleTopLayer::getMoveItem(Vec2 world) {
    auto* item = dynamic_cast<EmbattleItem*>(itemAt(world));
    if (!item) return nullptr;
    // The head is stamped with its grid before the copy is taken, and its picture is hidden so
    // that the role does not appear both in place and under the finger.
    item->getHead()->setGridId(item->gridNumber());
    item->getHead()->showPicture(false);
    return item->copyEmbattleRoleHead();
}

void EmbattleTopLayer::upSelect(Vec2 world) { select(itemAt(world)); }

// Carries out the drop as well as judging it; false means that no position was hit or no head was
// given, and nothing changed.
bool EmbattleTopLayer::canChange(Vec2 world, EmbattleRoleHead* head) {
    auto* item = dynamic_cast<EmbattleItem*>(itemAt(world));
    if (!item || !head) return false;
    EmbattleRoleHead* inner = item->getHead();
    // The origin is served first because inner is overwritten right after. A head with slot 12
    // dropped on one with slot 15 leaves 15 at the origin and 12 here. Without an origin, the
    // position's role goes nowhere.
    if (EmbattleRoleHead* origin = head->origin()) {
        // The position's role goes where the head came from.
        if (!inner->imageName().empty()) origin->getHead()->setHead(inner->imageName());
        origin->getHead()->setSlotId(inner->slotId());
    }
    // A head without a picture name leaves the old picture standing, yet its slot id is still
    // taken over.
    if (!head->imageName().empty()) inner->setHead(head->imageName());
    inner->setSlotId(head->slotId());
    return true;
}

Dictionary* EmbattleTopLayer::getplayerGridData(int gridId) const {
    engine::Array* grid = getplayer_grid();
    if (!grid) return nullptr;
    for (engine::Object* o : *grid) {
        auto* record = dynamic_cast<Dictionary*>(o);
        if (record && record->number("grid_id") == gridId) return record;
    }
    return nullptr;
}

Dictionary* EmbattleTopLayer::getRoleData(std::int64_t roleId) const {
    engine::Array* roles = getrole_list();
    if (!roles) return nullptr;
    for (engine::Object* o : *roles) {
        auto* role = dynamic_cast<Dictionary*>(o);
        if (role && role->number("player_role_id") == roleId) return role;
    }
    return nullptr;
}

// Joins two lists: the grid record gives the role id for a position, and the role list gives its
// picture and name. A position without a record, with role id 0 or with a role not in the list is
// cleared. The badges come last, since they depend on which positions are filled.
void EmbattleTopLayer::upData() {
    for (EmbattleItem* item : positions_) {
        Dictionary* record = getplayerGridData(item->gridNumber());
        const std::int64_t roleId = record ? record->number("player_role_id") : 0;
        Dictionary* role = roleId != 0 ? getRoleData(roleId) : nullptr;
        if (!role) {
            item->clear();
            continue;
        }
        item->setHead(pictureOf(*role), item->gridNumber(), role->text("role_name"));
        item->setroleData(role);
        item->getHead()->setroleData(role);
    }
    upChushou();
}

void EmbattleTopLayer::showChuShou(bool shown) {
    for (EmbattleItem* item : positions_) item->badgeHolder()->setVisible(shown);
}

// Hands out badges from the positions now filled, then drops those above the count: with a count
// of 2, badge 2 stays and badge 3 becomes 0.
void EmbattleTopLayer::setChuShou(int count) {
    std::array<bool, formation::kGridCount> occupied{};
    for (EmbattleItem* item : positions_)
        occupied[static_cast<std::size_t>(item->gridNumber() - 1)] = !item->getHead()->isEmpty();
    const auto badges = formation::attackBadges(occupied);
    for (EmbattleItem* item : positions_) {
        const int badge = badges[static_cast<std::size_t>(item->gridNumber() - 1)];
        item->setChushou(badge <= count ? badge : 0);
    }
}

// Clears the badges first, then deals them afresh with the full count and makes their holders
// visible.
void EmbattleTopLayer::upChushou() {
    for (EmbattleItem* item : positions_) item->setChushou(0);
    setChuShou(formation::kBadgeCount);
    showChuShou(true);
}

// --- the bench ---------------------------------------------------------------------------------

bool EmbattleBottomLayer::init() {
    if (!EmbattleCheckLayer::init()) return false;
    setitemList(engine::Array::create());
    return true;
}

// The level and the grid template go unused, as no bench place is sealed here.
void EmbattleBottomLayer::initView(int height, int, const Json::Value&) {
    const float h = static_cast<float>(height);
    setContentSize(engine::Size(kLayerWidth, h));
    if (auto* shade = engine::ColorLayer::create(engine::Color4(0, 0, 0, kBenchShade))) {
        shade->setContentSize(engine::Size(kLayerWidth, h));
        addChild(shade, -1);
    }
    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setPosition(360, h);
        addChild(line);
    }
    if (auto* title = engine::Sprite::create("title_reminder.png")) {
        title->setPosition(360, h - 28);
        addChild(title);
    }
    for (int i = 0; i < formation::kBenchCount; ++i) {
        auto* head = EmbattleRoleHead::create();
        if (!head) continue;
        const formation::Point at = formation::benchPosition(i, height);
        head->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
        addChild(head);
        // A head that could not be made is skipped, so heads_ may be shorter than kBenchCount;
        // head() therefore checks against its real size.
        heads_.push_back(head);
        getitemList()->add(head);
    }
}

EmbattleRoleHead* EmbattleBottomLayer::head(int index) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && static_cast<std::size_t>(index) < heads_.size() ? heads_[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

EmbattleRoleHead* EmbattleBottomLayer::getCollisionItem(Vec2 world) { return itemAt(world); }

EmbattleRoleHead* EmbattleBottomLayer::getMoveItem(Vec2 world) {
    EmbattleRoleHead* item = itemAt(world);
    if (!item) return nullptr;
    // Hides the picture while its copy is dragged. Unlike on the grid, no grid id is stamped.
    item->showPicture(false);
    return item->copyEmbattleRoleHead();
}

void EmbattleBottomLayer::upSelect(Vec2 world) { select(itemAt(world)); }

// Only the bench place changes; unlike on the grid, nothing is written back to where the head came
// from.
bool EmbattleBottomLayer::canChange(Vec2 world, EmbattleRoleHead* head) {
    EmbattleRoleHead* item = itemAt(world);
    if (!item || !head) return false;
    if (!head->imageName().empty()) item->setHead(head->imageName());
    item->setSlotId(head->slotId());
    return true;
}

void EmbattleBottomLayer::upData() {
    engine::Array* bench = getrole_list();
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        EmbattleRoleHead* head = heads_[i];
        // Roles go to heads by position in the list, so the order of role_list is the order on the
        // bench.
        auto* role = bench ? dynamic_cast<Dictionary*>(bench->at(i)) : nullptr;
        if (!role) {
            // A place without a role loses its data, its filled state and its picture together, so
            // nothing of the former role remains to be shown.
            head->setroleData(nullptr);
            head->setEmpty(true);
            head->showPicture(false);
            continue;
        }
        head->setroleData(role);
        head->setHead(pictureOf(*role));
        head->showPicture(true);
    }
}
