/*
 * Lets the player choose a quest's pets by dragging heads between an upper row of slots and a
 * lower row of the available pets. initData fills both rows from the quest and copies the upper
 * row's ids into used_, the list that later drags edit. A drag moves a copy of the head:
 * onTouchBegan makes it, onTouchMoved places it, and onTouchEnded decides by start and drop place
 * whether used_ changes. After a change the upper row is rebuilt from used_ and the whole choice
 * is sent to the server. Both a drop and a cancelled touch clean up through endDrag.
 */
#include "growth/pets/quests/pet_TaskAcceptLayer.h"

#include <algorithm>

#include "engine/controls/Touch.h"
#include "engine/graphics/Director.h"
#include "growth/pets/quests/PetQuestRules.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "widget/util/Lists.h"

using engine::Dictionary;
using engine::Vec2;

namespace {

constexpr int kLayerWidth = 720;
constexpr int kSlotRowHeight = 140;
constexpr int kSlotRowDrop = 600;
constexpr int kPetRowHeight = 275;
constexpr float kPetRowY = 50;
constexpr int kMovingZ = 100;

// Gives an empty sprite for a missing picture, never null, so callers can use the result
// unchecked. The lower left anchor makes the layers of a head lie exactly over each other.
engine::Sprite* cornerSprite(const std::string& file) {
    auto* sprite = engine::Sprite::create(file);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setAnchorPoint(Vec2(0, 0));
    return sprite;
}

}  // namespace

// --- a head --------------------------------------------------------------------------------------

void pet_Head::initView() {
    setContentSize(kSize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    auto* slot = cornerSprite("kongBg.png");
    addChild(slot, 0);
    setbg(slot);
    // Hidden until a pet is set, while the slot picture beneath stays visible and marks an empty
    // place. The cover lies above both, and the selection mark on top.
    frame_ = cornerSprite("kongBg.png");
    frame_->setVisible(false);
    addChild(frame_, 1);
    sethead(frame_);
    addChild(cornerSprite("cover_avator.png"), 2);
    auto* mark = cornerSprite("avator_selected.png");
    mark->setVisible(false);
    addChild(mark, 3);
    setSelectionSprite(mark);
}

void pet_Head::setPet(int petId, const std::string& quality) {
    petId_ = petId;
    quality_ = quality;
    // The picture depends on the quality alone: quality 2 loads 宠物框_2.png, and pets of equal
    // quality look the same.
    setHead("宠物框_" + quality + ".png", engine::Rect(0, 0, kSize.width, kSize.height));
}

// Makes the head that follows the finger. It has no parent yet, so the caller must add it, and it
// remembers this head as its origin so that endDrag can show the hidden picture again.
EmbattleRoleHead* pet_Head::copyEmbattleRoleHead() {
    auto* copy = pet_Head::create();
    if (!copy) return nullptr;
    copy->setPet(petId_, quality_);
    copy->setEmpty(isEmpty());
    copy->setSlotId(slotId());
    copy->setOrigin(this);
    copy->setSelect(true);
    return copy;
}

// --- a row ---------------------------------------------------------------------------------------

bool pet_bottomLayer::init() {
    if (!EmbattleCheckLayer::init()) return false;
    // initRow adds the heads to this list, so it has to exist before that call.
    setitemList(engine::Array::create());
    return true;
}

// Call it once per row: a second call would add new heads to those already in heads_ and list the
// old ones twice.
void pet_bottomLayer::initRow(int count, int height, const char* title) {
    const float h = static_cast<float>(height);
    setContentSize(engine::Size(kLayerWidth, h));
    if (title) {
        if (auto* picture = engine::Sprite::create(title)) {
            picture->setPosition(kLayerWidth / 2.0f, h - 28);
            addChild(picture);
        }
    }
    const auto xs = pet_quests::rowHeadXs(count, static_cast<int>(pet_Head::kSize.width));
    const auto numbers = pet_quests::rowHeadNumbers(xs);
    for (int i = 0; i < count; ++i) {
        auto* head = pet_Head::create();
        if (!head) continue;
        head->setPosition(static_cast<float>(xs[static_cast<std::size_t>(i)]), pet_Head::kSize.height / 2);
        head->setNumber(numbers[static_cast<std::size_t>(i)]);
        // The number counted over the row's positions serves as the slot id too, and a dragged
        // copy carries it along.
        head->setSlotId(numbers[static_cast<std::size_t>(i)]);
        addChild(head);
        heads_.push_back(head);
    }
    // Asked and filled from the left: by number.
    std::vector<pet_Head*> byNumber(heads_);
    // The heads are created in the order of xs, which need not run from left to right. After
    // sorting, head(0) is the one with the lowest number, and upData fills from there.
    std::sort(byNumber.begin(), byNumber.end(), [](pet_Head* a, pet_Head* b) { return a->number() < b->number(); });
    for (pet_Head* head : byNumber) getitemList()->add(head);
}

pet_Head* pet_bottomLayer::head(int i) const {
    engine::Array* items = getitemList();
    return items ? dynamic_cast<pet_Head*>(items->at(static_cast<std::size_t>(i))) : nullptr;
}

EmbattleRoleHead* pet_bottomLayer::getCollisionItem(Vec2 world) { return itemAt(world); }

// Hides the picture of the head it takes from, so the pet seems to leave its place. Whoever calls
// this has to show it again through the copy's origin, as endDrag does.
EmbattleRoleHead* pet_bottomLayer::getMoveItem(Vec2 world) {
    EmbattleRoleHead* item = itemAt(world);
    if (!item || item->isEmpty()) return nullptr;
    item->showPicture(false);
    return item->copyEmbattleRoleHead();
}

void pet_bottomLayer::upSelect(Vec2 world) { select(itemAt(world)); }

void pet_bottomLayer::upData() {
    engine::Array* pets = getrole_list();
    for (int i = 0; i < count(); ++i) {
        pet_Head* h = head(i);
        auto* pet = pets ? dynamic_cast<Dictionary*>(pets->at(static_cast<std::size_t>(i))) : nullptr;
        // A place without a pet is cleared completely, so a list shorter than the last one leaves
        // no old pet behind.
        if (!pet) {
            h->setEmpty(true);
            h->showPicture(false);
            h->setroleData(nullptr);
            continue;
        }
        h->setroleData(pet);
        h->setPet(pet->i32("pet_id"), pet->text("quality_id"));
        h->showPicture(true);
    }
}

// --- the view ------------------------------------------------------------------------------------

bool pet_TaskAcceptLayer::init() {
    if (!TouchLayer::init()) return false;
    const engine::Size visible = engine::Director::shared().visibleSize();
    setContentSize(visible);
    slots_ = pet_bottomLayer::create();
    slots_->initRow(kSlots, kSlotRowHeight, nullptr);
    // Measured from the top of the view: at a height of 1280 the row's lower edge is at 1280 - 114
    // - 600 = 566. The lower row stands at a fixed height above the bottom instead.
    slots_->setPosition(0, visible.height - 114 - kSlotRowDrop);
    addChild(slots_);
    pets_ = pet_bottomLayer::create();
    pets_->initRow(kPets, kPetRowHeight, "title_reminder.png");
    pets_->setPosition(0, kPetRowY);
    addChild(pets_);
    setTouchPriority(kTouchPriority);
    // Touches are not swallowed, so controls outside the rows can still receive them.
    setSwallowsTouches(false);
    return true;
}

void pet_TaskAcceptLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher::shared().add(this, kTouchPriority, false);
}

// Turns a quest's pet list into the entries upData reads, an int id and the quality as text.
// Without a quest the row is empty but not null, which clears the heads.
engine::Array* pet_TaskAcceptLayer::rowOf(Dictionary* quest, const char* list) const {
    auto* row = engine::Array::create();
    if (!quest) return row;
    for (Dictionary* pet : quest->list(list)) {
        auto* entry = Dictionary::create();
        const auto id = pet->u16("pet_id");
        entry->set("pet_id", engine::CocoData<int>::create(id));
        // A pet whose quality the template does not give counts as quality 1, so a frame picture
        // can still be named.
        const std::string quality = std::to_string(pet_quests::templateQuality(petJson_, id).value_or(1));
        entry->set("quality_id", engine::CocoData<std::string>::create(quality));
        row->add(entry);
    }
    return row;
}

void pet_TaskAcceptLayer::initData(Dictionary* quest) {
    if (quest) questId_ = quest->u16("quest_id");
    slots_->setrole_list(rowOf(quest, "pet_list"));
    pets_->setrole_list(rowOf(quest, "actual_pet_list"));
    slots_->upData();
    pets_->upData();
    // Rebuilt from the heads and not from the quest, so it holds just the pets that are shown.
    // That is why upData has to run first.
    if (used_) {
        used_->clear();
        for (int i = 0; i < slots_->count(); ++i)
            if (pet_Head* h = slots_->head(i); h && !h->isEmpty())
                used_->add(engine::CocoData<int>::create(h->petId()));
    }
}

bool pet_TaskAcceptLayer::onTouchBegan(engine::Touch& touch) {
    // While one head is being dragged a second finger is refused, as there is only one moving_.
    if (!isVisibleOnScreen() || moving_) return false;
    const Vec2 world = touch.location();
    // Remembered for the drop: the same drop place means adding or nothing for a lower head, and
    // removing or nothing for an upper one.
    fromSlots_ = slots_->containsWorld(world);
    pet_bottomLayer* from = fromSlots_ ? slots_ : pets_;
    moving_ = from->getMoveItem(world);
    if (!moving_) return false;
    addChild(moving_.get(), kMovingZ);
    // Puts the copy at the finger at once; otherwise it would stay at the layer's origin until the
    // first move.
    onTouchMoved(touch);
    return true;
}

void pet_TaskAcceptLayer::onTouchMoved(engine::Touch& touch) {
    if (!moving_) return;
    const Vec2 local = convertToNodeSpace(touch.location());
    // Held 57 points left of and below the finger.
    moving_->setPosition(local.x + kHold, local.y + kHold);
    slots_->upSelect(touch.location());
}

void pet_TaskAcceptLayer::onTouchEnded(engine::Touch& touch) {
    if (!moving_) return;
    engine::Ref<EmbattleRoleHead> moving = moving_;
    auto* pet = dynamic_cast<pet_Head*>(moving.get());
    const bool overSlots = slots_->containsWorld(touch.location());
    bool changed = false;
    // Only a drop that crosses between the rows counts. From below onto the slots adds the pet,
    // from the slots to anywhere else removes it, and a drop back where it started changes
    // nothing.
    if (!fromSlots_ && overSlots && pet && used_) {
        // Onto the upper row: the pet is used.
        bool already = false;
        for (engine::Object* o : *used_) already = already || engine::integerOf(o) == pet->petId();
        // A pet already used or a full upper row refuses the drop, which keeps used_ free of
        // repeats and within kSlots.
        if (!already && static_cast<int>(used_->size()) < kSlots) {
            used_->add(engine::CocoData<int>::create(pet->petId()));
            changed = true;
        }
    } else if (fromSlots_ && !overSlots && pet && used_) {
        // Out of the upper row: the pet is no longer used.
        for (std::size_t i = used_->size(); i-- > 0;)
            if (engine::integerOf(used_->at(i)) == pet->petId()) used_->removeAt(i), changed = true;
    }
    // Comes before the test for a change, so that a refused drop also removes the copy and brings
    // the head's picture back.
    endDrag();
    if (!changed) return;
    // The upper row shows the used pets in order.
    auto* shown = engine::Array::create();
    // Built anew from used_, so the pets close up: with 5, 8 and 3 used, taking 8 out leaves 5 and
    // 3 in the first two slots.
    for (engine::Object* o : *used_) {
        auto* entry = Dictionary::create();
        const auto id = engine::integerOf(o).value_or(0);
        entry->set("pet_id", engine::CocoData<int>::create(static_cast<int>(id)));
        entry->set("quality_id", engine::CocoData<std::string>::create(
                                     std::to_string(pet_quests::templateQuality(petJson_, id).value_or(1))));
        shown->add(entry);
    }
    slots_->setrole_list(shown);
    slots_->upData();
    // Sends all the pets now used, not only the one that moved.
    Module_Mobile::getInstance()->sendCourtyard_pet_reload(
        engine::CocoData<short>::create(static_cast<short>(questId_)),
        engine::CocoData<Dictionary*>::create(arrayList2DictList(used_.get())));
}

// used_ is not touched, so a cancelled drag leaves the choice as it was.
void pet_TaskAcceptLayer::onTouchCancelled(engine::Touch&) { endDrag(); }

void pet_TaskAcceptLayer::endDrag() {
    slots_->clearSelection();
    if (!moving_) return;
    // Read before moving_ is dropped, as only the copy knows its origin. If the pet was taken out
    // of the upper row, the upData that follows hides the picture again when its slot ends up
    // empty.
    if (EmbattleRoleHead* origin = moving_->origin()) origin->showPicture(true);
    moving_->removeFromParent();
    moving_ = nullptr;
}
