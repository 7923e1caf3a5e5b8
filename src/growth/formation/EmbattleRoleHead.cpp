/*
 * Draws a role's head and the grid position that wraps one, each as a stack of sprites ordered by
 * z. A position leaves the picture and the empty flag to its inner head, while the role data and
 * the sealed flag sit on the position itself. Dragging works on a selected copy that remembers its
 * origin, so the origin's picture can be hidden and later shown again. The empty flag decides
 * whether that picture may reappear, so it has to follow every change of role.
 */
#include "growth/formation/EmbattleRoleHead.h"

#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {

constexpr const char* kEmptyBackground = "avator_none2.png";
constexpr const char* kCover = "cover_avator.png";
constexpr const char* kSelected = "avator_selected.png";
constexpr const char* kOpenPosition = "bg_avaror_none.png";
constexpr const char* kSealedPosition = "bg_feng.png";
constexpr const char* kPositionSelected = "bg_avaror_selected.png";
// The 112-wide inner head sits almost centred in the 147-wide position: 17 + 112 leaves 18 on the
// right, and 18 + 112 leaves 17 at the top.
constexpr Vec2 kInnerHead{17, 18};
constexpr Vec2 kBadgeHolder{87, 112};
constexpr Vec2 kNamePosition{91, 30};
constexpr engine::Size kBadgeSize{72, 39};

// Callers use the result unchecked, so a picture that cannot be created is replaced by a blank
// sprite. The corner anchor makes a position mean the lower left corner.
engine::Sprite* cornerSprite(const char* file) {
    auto* sprite = engine::Sprite::create(file);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setAnchorPoint(Vec2(0, 0));
    return sprite;
}

}  // namespace

// --- the head ------------------------------------------------------------------------------

bool EmbattleRoleHead::init() {
    if (!BasicNode::init()) return false;
    empty_ = true;
    // This call is virtual: for an EmbattleItem it runs that class's view instead, so head_, bg_
    // and selected_ stay null there. That is why the methods below test them before use.
    initView();
    return true;
}

void EmbattleRoleHead::initView() {
    setContentSize(kSize);
    bg_ = cornerSprite(kEmptyBackground);
    addChild(bg_, 0);
    head_ = cornerSprite(kEmptyBackground);
    head_->setVisible(false);
    addChild(head_, 1);
    addChild(cornerSprite(kCover), 2);
    selected_ = cornerSprite(kSelected);
    selected_->setVisible(false);
    addChild(selected_, 3);
}

void EmbattleRoleHead::setquality(engine::Sprite* quality) {
    // A sprite that has since moved to another parent is left alone. Passing null just takes the
    // current one away.
    if (quality_ && quality_->parent() == this) removeChild(quality_);
    quality_ = quality;
    if (quality_) {
        quality_->setAnchorPoint(Vec2(0, 0));
        addChild(quality_, 2);
    }
}

void EmbattleRoleHead::setHead(const std::string& image) {
    setHead(image, engine::Rect(0, 0, kSize.width, kSize.height));
}

void EmbattleRoleHead::setHead(const std::string& image, engine::Rect rect) {
    imageName_ = image;
    if (!head_) return;
    head_->setFile(image);
    head_->setTextureRect(rect);
    head_->setVisible(true);
    empty_ = false;
}

void EmbattleRoleHead::setSelect(bool selected) {
    if (selected_) selected_->setVisible(selected);
}

bool EmbattleRoleHead::isSelected() const { return selected_ && selected_->isVisible(); }

void EmbattleRoleHead::showPicture(bool shown) {
    // An empty head stays hidden even when asked to show, so ending a drag cannot bring back the
    // picture of a role that has left.
    if (head_) head_->setVisible(shown && !empty_);
}

EmbattleRoleHead* EmbattleRoleHead::copyEmbattleRoleHead() {
    auto* copy = EmbattleRoleHead::create();
    if (!copy) return nullptr;
    if (!imageName_.empty()) copy->setHead(imageName_);
    // This must follow setHead, which clears the flag; otherwise an empty head that still has an
    // image name would give a copy that counts as occupied.
    copy->setEmpty(empty_);
    copy->setGridId(gridId_);
    copy->setSlotId(slotId_);
    copy->setOrigin(this);
    copy->setSelect(true);
    return copy;
}

void EmbattleRoleHead::setBG(const std::string& image) {
    if (bg_) bg_->setFile(image);
}

// --- a grid position -------------------------------------------------------------------------

bool EmbattleItem::init() { return EmbattleRoleHead::init(); }

void EmbattleItem::initView() {
    setContentSize(kSize);
    background_ = cornerSprite(kOpenPosition);
    background_->setTextureRect(engine::Rect(0, 0, kSize.width, kSize.height));
    addChild(background_, 0);
    inner_ = EmbattleRoleHead::create();
    inner_->setPosition(kInnerHead);
    inner_->setVisible(false);
    addChild(inner_, 1);
    badges_ = engine::Node::create();
    badges_->setPosition(kBadgeHolder);
    addChild(badges_, 3);
    name_ = getText("", look::kWhiteTitle, 36);
    name_->setPosition(kNamePosition);
    name_->setVisible(false);
    addChild(name_, 4);
    selection_ = cornerSprite(kPositionSelected);
    selection_->setVisible(false);
    addChild(selection_, 2);
}

void EmbattleItem::setSelect(bool selected) {
    if (sealed_) return;
    if (selection_) selection_->setVisible(selected);
}

EmbattleRoleHead* EmbattleItem::copyEmbattleRoleHead() {
    auto* copy = EmbattleRoleHead::create();
    if (!copy) return nullptr;
    // clear() keeps the inner head's image name, so a cleared position yields a copy with the old
    // picture but isEmpty() true, and the touch layer turns that copy down.
    if (!inner_->imageName().empty()) copy->setHead(inner_->imageName());
    copy->setEmpty(inner_->isEmpty());
    copy->setGridId(inner_->gridId());
    copy->setSlotId(inner_->slotId());
    // The origin is the position, not its inner head, because a drop reads the role data from the
    // position.
    copy->setOrigin(this);
    copy->setSelect(true);
    return copy;
}

void EmbattleItem::setHead(const std::string& image, int slotId, const std::string& name) {
    if (sealed_) {
        inner_->setVisible(false);
        inner_->setEmpty(true);
        return;
    }
    inner_->setHead(image);
    inner_->setVisible(true);
    // Both nodes take the slot id: a drag copy reads it from the inner head, while slotId() on the
    // position reads its own field.
    inner_->setSlotId(slotId);
    setSlotId(slotId);
    name_->setString(name);
}

void EmbattleItem::clear() {
    inner_->setVisible(false);
    inner_->setEmpty(true);
    inner_->setroleData(nullptr);
    setroleData(nullptr);
    name_->setString("");
}

void EmbattleItem::setChushou(int number) {
    // The old badge goes first, so the holder has at most one and 0 leaves it bare. Number 3 loads
    // chushou_3.png.
    badges_->removeAllChildren();
    if (number <= 0) return;
    const std::string file = "chushou_" + std::to_string(number) + ".png";
    if (auto* badge = engine::Sprite::create(file, engine::Rect(0, 0, kBadgeSize.width, kBadgeSize.height)))
        badges_->addChild(badge);
}

void EmbattleItem::setIsLevelInsufficient(bool sealed) {
    sealed_ = sealed;
    background_->setFile(sealed ? kSealedPosition : kOpenPosition);
    background_->setTextureRect(engine::Rect(0, 0, kSize.width, kSize.height));
    // The mark is hidden directly because setSelect ignores a sealed position and could no longer
    // remove it.
    if (sealed) selection_->setVisible(false);
}
