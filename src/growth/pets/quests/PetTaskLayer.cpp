/*
 * Lays out one pet quest and lets the player fill its slots by dragging pets, with assignment_ as
 * the single record of who stands where and the head sprites redrawn from it. createTaskUI needs
 * init's children to exist; it stores the quest and templates, builds awards, monsters and slots,
 * and requests the free pets, whose reply reaches setPetData through a notice and fills the strip.
 * A drag from the strip starts and ends in the strip button's callbacks, while a drag of a placed
 * head runs through the layer's touch methods. Either kind of drop changes assignment_, redraws
 * heads and strip, and sends the whole line-up; dataReturn then shows the new success rate or a
 * refusal. Templates that come late pass through templateArrived, which redraws from the stored
 * quest.
 */
#include "growth/pets/quests/PetTaskLayer.h"

#include "engine/controls/Touch.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "text/TextFormat.h"
#include "widget/button/OneRequest.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {

constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Size kStartSize{200, 86};
constexpr int kStartZ = 5;
// Above kHeadZ (1000), so heads resting in slots draw below the strip, and equal to kDragZ.
constexpr int kStripZ = 2000;
constexpr float kStripHeight = 150;
constexpr float kSkillScale = 0.85f;
// The notices that bring the free-pet reply and the answer to a line-up; onEnter and onExit must
// use the same names, or an observer stays registered.
constexpr const char* kPetListNotice = "all_pet_list";
constexpr const char* kRateNotice = "all_game_pet_task";

bool exists(const std::string& file) { return engine::FileUtils::shared().exists(file); }

std::string petIcon(std::uint32_t petId) { return "icon_" + std::to_string(petId) + ".png"; }
// Quality 6 gives chongwukuang_2.png, since frameOfQuality folds 5, 6 and 7 onto the frames of 1,
// 2 and 3.
std::string petFrame(int quality) {
    return "chongwukuang_" + std::to_string(pet_quests::frameOfQuality(quality)) + ".png";
}

/// The text of a refused line-up.
const char* reloadRefusal(int result) {
    // Other codes give null, and dataReturn then shows no message.
    switch (result) {
        case pet_quests::kQuestFailed: return "message_content_FAILED";
        case pet_quests::kQuestClosed: return "message_content_FUN_NOT_OPEN";
        case pet_quests::kWrongPetCount: return "message_content_NOT_ENOUGH_NUM";
        default: return nullptr;
    }
}

// Falls back to an empty sprite when the picture cannot be made, so callers read its size and add
// children without a null check.
engine::Sprite* sprite(const std::string& file) {
    auto* s = engine::Sprite::create(file);
    return s ? s : engine::Sprite::create();
}

}  // namespace

// Builds the children that do not depend on a quest; texts stay empty and the strip has no cells
// until createTaskUI and the replies fill them. The start button and the strip may fail to be
// created, so later uses of the strip test the pointer first.
bool PetTaskLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared().winSize();
    const float w = win.width, h = win.height;
    setContentSize(win);
    LanguageManage* language = LanguageManage::getInstance();

    backdrop_ = sprite("beimian.png");
    backdrop_->setAnchorPoint(Vec2(0, 1));
    backdrop_->setPosition(30, h - 114);
    addChild(backdrop_, 0, kBackdropTag);

    title_ = getText("", kWhite, 36);
    title_->setAnchorPoint(Vec2(0.5f, 1));
    title_->setHorizontalAlignment(engine::TextAlign::Center);
    title_->setPosition(w / 2, h - 124);
    addChild(title_, 0, kTitleTag);

    // Anchored at its right edge, so a longer rate grows to the left and keeps its margin of 10.
    rate_ = getText("", kWhite, 36);
    rate_->setAnchorPoint(Vec2(1, 1));
    rate_->setPosition(w - 10, h - 124);
    addChild(rate_, 0, kRateTag);

    start_ = createButn(language->getString("XIAN_MENG_KAI_SHI_REN_WU"), look::kFreeButton, 0,
                        Vec2(w / 2, h * 0.1f - 50), ButtonHandler(this, &PetTaskLayer::startTaskEven),
                        look::kButtonCaps, kStartSize, look::kWhiteTitle, look::kTitleSize);
    if (start_) {
        start_->setTouchPriority(kButtonPriority);
        addChild(start_, kStartZ);
    }

    auto* awardsTitle = getText(language->getString("CHONG_WU_JIANG_LI"), kWhite, 40);
    awardsTitle->setAnchorPoint(Vec2(0, 0.5f));
    awardsTitle->setPosition(w * 0.2f - 50, h * 0.4f - 70);
    addChild(awardsTitle);

    awards_ = engine::Node::create();
    awards_->setAnchorPoint(Vec2(0, 0));
    awards_->setPosition(70 + w * 0.2f, h * 0.4f - 80);
    addChild(awards_, 0, kAwardsTag);

    // The layer is the table's data source, so cells are built straight from assignment_'s strip;
    // any change to that strip needs a reloadData to become visible.
    strip_ = engine::TableView::create(this, engine::Size(w, kStripHeight));
    if (strip_) {
        strip_->setDirection(engine::ScrollDirection::Horizontal);
        strip_->setTableDelegate(this);
        strip_->setPosition(10, h * 0.16f - 26);
        addChild(strip_, kStripZ);
    }

    setTouchPriority(kTouchPriority);
    // Touches are claimed but not swallowed, so the layer and the strip's buttons can follow the
    // same finger. onTouchMoved depends on this: it is what moves the picture of a pet whose drag
    // began on a strip button.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

// Covers a layer destroyed without onExit, so that no notice is delivered to a dead object.
PetTaskLayer::~PetTaskLayer() { engine::NotificationCenter::shared().removeAll(this); }

// The observers stand only between onEnter and onExit; a reply posted outside that span does not
// reach this layer by notice.
void PetTaskLayer::onEnter() {
    engine::Layer::onEnter();
    engine::observe(this, kPetListNotice, &PetTaskLayer::setPetData);
    engine::observe(this, kRateNotice, &PetTaskLayer::dataReturn);
}

void PetTaskLayer::onExit() {
    auto& centre = engine::NotificationCenter::shared();
    centre.remove(this, kPetListNotice);
    centre.remove(this, kRateNotice);
    engine::Layer::onExit();
}

// --- the layout -------------------------------------------------------------------------------------

void PetTaskLayer::createTaskUI(Dictionary* quest, const Json::Value* questTemplate, const Json::Value* monsterTemplate,
                                const Json::Value* itemTemplate, const Json::Value* petTemplate, Dictionary*) {
    // The templates are copied, so the caller's pointers need not outlive this call. A missing one
    // becomes a null value, which setPetData tests to tell whether pets can be judged yet.
    petTemplate_ = petTemplate ? *petTemplate : Json::Value();
    questTemplate_ = questTemplate ? *questTemplate : Json::Value();
    monsterTemplate_ = monsterTemplate ? *monsterTemplate : Json::Value();
    itemsKnown_ = itemTemplate != nullptr;
    quest_ = quest;
    // Asked for even without a quest. The reply must be handled after this method has finished,
    // because the new Assignment made further down would discard pets offered earlier.
    Module_Mobile::getInstance()->sendGet_courtyard_pet_list();
    if (!quest) {
        assignment_ = pet_quests::Assignment(0);
        return;
    }
    questId_ = quest->u16("quest_id");
    const engine::Size win = contentSize();
    const int w = static_cast<int>(win.width), h = static_cast<int>(win.height);

    showHeader();
    // The quest record's rate is read as 32 bits, while the reply in dataReturn carries it as 8
    // bits.
    rate_->setString(text::format(LanguageManage::getInstance()->getString("XIAN_MENG_CHENG_GONG_LV"),
                                  static_cast<std::int64_t>(quest->u32("victory_rate"))));

    // Awards.
    awards_->removeAllChildren();
    int i = 0;
    for (Dictionary* award : quest->list("award_list")) {
        engine::Sprite* background = sprite("renwuBg.png");
        const engine::Size bg = background->contentSize();
        background->setAnchorPoint(Vec2(0, 0));
        // With a background 100 wide the awards stand at x 0, 108 and 216.
        background->setPosition(static_cast<float>(i) * (bg.width + 8), 0);
        awards_->addChild(background);
        const std::string icon = std::to_string(award->u32("award_item_id")) + ".png";
        // Without the item template or the picture file, the award shows its background and count
        // alone.
        if (itemsKnown_ && exists(icon)) {
            auto* picture = engine::Sprite::create(icon);
            picture->setPosition(bg.width / 2, bg.height / 2);
            background->addChild(picture);
        }
        auto* count = getText(pet_quests::awardCountText(award->u32("award_count"), award->u32("buff_plus"),
                                                         LanguageManage::getInstance()->getString("dan_ge_wan")),
                              kWhite, 24);
        // Hangs centred just below the background. A count may be 4 wider than a background and is
        // shrunk beyond that: on a background of 100, a count 130 wide is scaled by 104 / 130 =
        // 0.8. It then sticks out 2 on each side, leaving 4 of the gap of 8 between neighbouring
        // counts.
        count->setAnchorPoint(Vec2(0.5f, 1));
        count->setPosition(bg.width / 2, -3);
        // A long count keeps clear of the next award's.
        if (const float wide = count->contentSize().width; wide > bg.width + 4) count->setScale((bg.width + 4) / wide);
        background->addChild(count);
        ++i;
    }

    // Monsters, at most as many as the layout has places for, and a slot under each.
    const auto monsters = quest->list("monster_list");
    // Five monsters in the record give three here. This number sizes monsters_, slots_ and the
    // assignment alike, which lets the code below index them with the same slot number.
    monsterCount_ = std::min(static_cast<int>(monsters.size()), pet_quests::kMostMonsters);
    // Must follow the line that sets monsterCount_ and precede the loop below, which places the
    // new figures.
    showMonsters();
    const auto slotX = pet_quests::slotXs(monsterCount_, w);
    const auto monsterX = pet_quests::monsterXs(monsterCount_, w);
    for (engine::Sprite* slot : slots_) slot->removeFromParent();
    slots_.clear();
    for (int s = 0; s < monsterCount_; ++s) {
        engine::Sprite* slot = sprite("kongBg.png");
        slot->setPosition(static_cast<float>(slotX[static_cast<std::size_t>(s)]),
                          static_cast<float>(pet_quests::slotY(h)));
        addChild(slot, 1);
        slots_.push_back(slot);
        monsters_[static_cast<std::size_t>(s)]->setPosition(static_cast<float>(monsterX[static_cast<std::size_t>(s)]),
                                                            static_cast<float>(pet_quests::monsterY(h)));
    }

    // The quest's own pets stand in their slots.
    std::vector<pet_quests::Pet> preset;
    // Preset pets take their quality from the template, or 1 when it does not know them; pets of
    // the strip take theirs from the server's reply.
    for (Dictionary* pet : quest->list("pet_list")) {
        const auto id = pet->u32("pet_id");
        preset.push_back({id, pet_quests::templateQuality(petTemplate_, id).value_or(1)});
    }
    // A fresh assignment also drops the previous quest's strip. It has one slot per sprite in
    // slots_, which showHeads relies on when it looks up positions, so the slots have to be built
    // first.
    assignment_ = pet_quests::Assignment(monsterCount_);
    assignment_.preset(preset);
    showHeads();
    if (strip_) strip_->reloadData();
}

// Runs from createTaskUI and again when the quest template arrives late, so it replaces what an
// earlier run drew.
void PetTaskLayer::showHeader() {
    if (!quest_) return;
    const std::string name = templateName(questTemplate_, questId_);
    const std::string difficulty = templateName(questTemplate_, questId_, "difficulty", "");
    // The old picture goes first and the pointer is cleared, as the new difficulty may have no
    // picture file and would otherwise leave a pointer to a removed child.
    if (difficulty_) difficulty_->removeFromParent();
    difficulty_ = nullptr;
    if (!difficulty.empty() && exists(difficulty + ".png")) {
        difficulty_ = engine::Sprite::create(difficulty + ".png");
        difficulty_->setPosition(backdrop_->contentSize().width / 2, backdrop_->contentSize().height / 2);
        backdrop_->addChild(difficulty_);
    }
    title_->setString(text::format(LanguageManage::getInstance()->getString("XIAN_MENG_YONG_SHI"), name,
                                   static_cast<std::int64_t>(quest_->u8("cost_hours"))));
}

// Rebuilds the figures from the stored quest. The old positions are saved first and given back by
// index, so a late monster template changes names without moving anything; on a first layout there
// are none, and createTaskUI sets them.
void PetTaskLayer::showMonsters() {
    std::vector<Vec2> places;
    for (engine::Node* m : monsters_) {
        places.push_back(m->position());
        m->removeFromParent();
    }
    monsters_.clear();
    if (!quest_) return;
    const auto monsters = quest_->list("monster_list");
    // monsterCount_ was capped by this same list's size, so the index stays inside it.
    for (int i = 0; i < monsterCount_; ++i) {
        Dictionary* monster = monsters[static_cast<std::size_t>(i)];
        engine::Sprite* base = sprite("guaiwudi.png");
        const engine::Size size = base->contentSize();
        engine::Sprite* avatar = sprite("avata_guaiwu.png");
        avatar->setPosition(size.width / 2, size.height / 2);
        base->addChild(avatar);
        const engine::Size a = avatar->contentSize();
        const std::string name = templateName(monsterTemplate_, monster->u16("monster_id"));
        auto* label =
            getText(GameStringFormat("%s Lv.%d", name.c_str(), static_cast<int>(monster->u16("level"))), kWhite, 36);
        // The caption hangs from the avatar's middle. On an avatar 200 wide, a caption of 250 is
        // scaled by 200 / 250 = 0.8.
        label->setAnchorPoint(Vec2(0.5f, 1));
        label->setPosition(a.width / 2, a.height / 2);
        // A long name keeps to its own monster: wider than the avatar, the caption is drawn smaller.
        if (const float wide = label->contentSize().width; wide > a.width) label->setScale(a.width / wide);
        avatar->addChild(label, 1);
        auto* skills = engine::Node::create();
        const auto list = monster->list("skill_list");
        // Room for frames 73 wide with gaps of 3: three skills need 3 * 76 - 3 = 225. Without
        // skills the sum would be -3, hence the floor of 0. The width matters because the node is
        // centred by its anchor; the frames themselves are spaced by their real picture width.
        skills->setContentSize(engine::Size(std::max(0.0f, 76.0f * static_cast<float>(list.size()) - 3), 73));
        skills->setAnchorPoint(Vec2(0.5f, 1));
        skills->setPosition(a.width / 2, a.height / 4);
        int k = 0;
        for (Dictionary* skill : list) {
            // The frame follows the monster's quality, so the skills of one monster share the same
            // frame.
            engine::Sprite* frame = sprite("pet_skill_kuang_" + std::to_string(monster->u16("quality")) + ".png");
            frame->setAnchorPoint(Vec2(0, 0));
            frame->setPosition(static_cast<float>(k) * (frame->contentSize().width + 3), 0);
            const std::string icon = "pet_skill_" + std::to_string(skill->u16("skill_id")) + ".png";
            if (exists(icon)) {
                auto* picture = engine::Sprite::create(icon);
                picture->setScale(kSkillScale);
                picture->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
                frame->addChild(picture);
            }
            skills->addChild(frame);
            ++k;
        }
        avatar->addChild(skills, 1);
        if (static_cast<std::size_t>(i) < places.size()) base->setPosition(places[static_cast<std::size_t>(i)]);
        addChild(base, 1);
        monsters_.push_back(base);
    }
}

// Types other than these three are ignored. Each branch stores the template before it redraws or
// asks again, since the methods called work from the stored copy.
void PetTaskLayer::templateArrived(const std::string& type, const Json::Value& json) {
    if (type == "courtyard_pet_quest") {
        questTemplate_ = json;
        showHeader();
    } else if (type == "courtyard_pet_quest_monster") {
        monsterTemplate_ = json;
        showMonsters();
    } else if (type == "courtyard_pet") {
        // The free pets could not be offered without it.
        petTemplate_ = json;
        // setPetData drops a reply that comes while the pet template is null, so the list has to
        // be requested once more.
        Module_Mobile::getInstance()->sendGet_courtyard_pet_list();
    }
}

// --- the heads ---------------------------------------------------------------------------------------

engine::Sprite* PetTaskLayer::makeHead(const pet_quests::Pet& pet) const {
    // Serves both for heads in slots and for the picture dragged from the strip. The icon's z of
    // -1 puts it behind the frame, whose border then lies over the icon's edges.
    engine::Sprite* frame = sprite(petFrame(pet.quality));
    if (exists(petIcon(pet.id))) {
        auto* icon = engine::Sprite::create(petIcon(pet.id));
        icon->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
        frame->addChild(icon, -1);
    }
    return frame;
}

// Redraws all heads from assignment_, which is how a dragged head snaps to its slot or disappears.
// heads_ and headSlots_ run in parallel and skip empty slots: with slots 0 and 2 filled,
// headSlots_ is {0, 2} and heads_[1] belongs to slot 2.
void PetTaskLayer::showHeads() {
    for (engine::Sprite* head : heads_) head->removeFromParent();
    heads_.clear();
    headSlots_.clear();
    // It would otherwise point to a head that has just been removed.
    heldHead_ = nullptr;
    for (int s = 0; s < assignment_.slotCount(); ++s) {
        const auto& pet = assignment_.slot(s);
        if (!pet) continue;
        engine::Sprite* head = makeHead(*pet);
        head->setPosition(slots_[static_cast<std::size_t>(s)]->position());
        addChild(head, kHeadZ);
        heads_.push_back(head);
        headSlots_.push_back(s);
    }
}

// Null for an index without a slot, negative ones included.
engine::Node* PetTaskLayer::slotImage(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < slots_.size() ? slots_[static_cast<std::size_t>(i)] : nullptr;
}

// Searches by slot number, because a head's index differs from its slot once an earlier slot is
// empty; null for an empty slot.
engine::Node* PetTaskLayer::headOf(int slot) const {
    for (std::size_t i = 0; i < heads_.size(); ++i)
        if (headSlots_[i] == slot) return heads_[i];
    return nullptr;
}

// Touching a slot is enough, and the lowest index wins: a head overlapping slots 1 and 2 lands in
// 1, even when most of it lies over 2.
int PetTaskLayer::slotMeeting(engine::Rect box) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->boundingBox().intersects(box)) return static_cast<int>(i);
    return -1;
}

// --- the strip ----------------------------------------------------------------------------------------

std::size_t PetTaskLayer::numberOfCellsInTableView(engine::TableView*) { return assignment_.strip().size(); }

engine::TableViewCell* PetTaskLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    if (!cell) return nullptr;
    // A reused cell still holds the button of the pet it showed before.
    cell->removeAllChildren();
    // An index past the strip's end gets a blank cell.
    if (index >= assignment_.strip().size()) return cell;
    const pet_quests::Pet pet = assignment_.strip()[index];
    engine::Sprite* background = sprite("kongBg.png");
    background->setAnchorPoint(Vec2(0, 0));
    cell->addChild(background);
    // A pet without an icon file shows its frame as the button's picture, so it can still be
    // dragged.
    const std::string icon = exists(petIcon(pet.id)) ? petIcon(pet.id) : petFrame(pet.quality);
    CCButton* button = CCButton::create(1, CCButton::kDragHandle, icon.c_str(), nullptr, nullptr, kButtonPriority,
                                        false, CCButton::Callback(this, &PetTaskLayer::selectListViewEven));
    if (!button) return cell;
    button->dragEnded = CCButton::Callback(this, &PetTaskLayer::endSelectListViewEven);
    // The button carries the pet's id and quality rather than its place in the strip, so the drag
    // callbacks do not depend on an index that a reload could shift.
    button->index = static_cast<int>(pet.id);
    button->number = pet.quality;
    button->AddBoxForImage(petFrame(pet.quality).c_str());
    const engine::Size size = button->normalSprite()->contentSize();
    button->setPosition(19 + size.width / 2, 19 + size.height / 2);
    cell->addChild(button, 1);
    return cell;
}

// Starts a drag with a copy of the pet's head. The pet itself stays in the strip until a drop
// succeeds, so an abandoned drag has nothing to undo.
void PetTaskLayer::selectListViewEven(CCButton* sender) {
    if (!sender) return;
    // Clears a picture left from a drag that did not reach its end callback.
    if (dragImage_) dragImage_->removeFromParent();
    dragPet_ = static_cast<std::uint32_t>(sender->index);
    dragImage_ = makeHead({dragPet_, sender->number});
    // The button sits inside a table cell, so its origin goes through world space to reach this
    // layer's coordinates.
    dragImage_->setPosition(convertToNodeSpace(sender->convertToWorldSpace(Vec2())));
    addChild(dragImage_.get(), kDragZ);
}

void PetTaskLayer::endSelectListViewEven(CCButton*) {
    if (!dragImage_) return;  // a touch that never became a drag places nothing
    // The box must be read before the picture is removed and released.
    const int target = slotMeeting(dragImage_->boundingBox());
    dragImage_->removeFromParent();
    dragImage_ = nullptr;
    // A drop beside the slots, or one the assignment refuses, changes nothing and sends nothing.
    if (target < 0 || !assignment_.placeFromStrip(dragPet_, target)) return;
    showHeads();
    if (strip_) strip_->reloadData();
    sendLineUp();
}

// Adds one pet without the isOffered filter that setPetData applies; neither this nor
// delPetVerFunction sends a line-up.
void PetTaskLayer::addPetVerFunction(int petId, int quality) {
    assignment_.offer({{static_cast<std::uint32_t>(petId), quality}});
    if (strip_) strip_->reloadData();
}

// Touches the strip alone: a pet already standing in a slot stays there.
void PetTaskLayer::delPetVerFunction(int petId) {
    assignment_.removeFromStrip(static_cast<std::uint32_t>(petId));
    if (strip_) strip_->reloadData();
}

void PetTaskLayer::setPetData(Dictionary* reply) {
    // isOffered judges a pet by its template quality, so a reply is useless before that template
    // is known; templateArrived asks for a new one.
    if (!reply || petTemplate_.isNull()) return;
    std::vector<pet_quests::Pet> offered;
    for (Dictionary* element : reply->list("pet_list")) {
        // An entry may wrap its record under "courtyard_pet" or be the record itself; both forms
        // are read.
        Dictionary* record = element->dict("courtyard_pet");
        const Dictionary& pet = record ? *record : *element;
        const pet_quests::ListedPet listed{pet.u32("pet_id"), pet.u8("quality"), pet.u8("is_on_quest")};
        if (pet_quests::isOffered(listed, petTemplate_)) offered.push_back({listed.id, listed.quality});
    }
    // The reply is merged, not substituted: pets already in the strip stay, and those held by a
    // slot are not added a second time.
    assignment_.offer(offered);
    if (strip_) strip_->reloadData();
}

// --- moving placed heads -------------------------------------------------------------------------------

bool PetTaskLayer::onTouchBegan(engine::Touch& touch) {
    // A hidden layer declines the touch and so gets none of its later events.
    if (!isVisibleOnScreen()) return false;
    const Vec2 local = convertToNodeSpace(touch.location());
    heldHead_ = nullptr;
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        if (heads_[i]->boundingBox().contains(local)) {
            heldHead_ = heads_[i];
            homeSlot_ = headSlots_[i];
            // Lifts the held head above the other heads for the length of the drag.
            reorderChild(heldHead_, kDragZ);
            break;
        }
    }
    // Claims the touch even when no head was hit, because a drag begun on a strip button needs
    // onTouchMoved to carry its picture.
    return true;
}

void PetTaskLayer::onTouchMoved(engine::Touch& touch) {
    const Vec2 local = convertToNodeSpace(touch.location());
    if (dragImage_) dragImage_->setPosition(local);
    if (heldHead_) heldHead_->setPosition(local);
}

// Finishes the drag of a placed head; drags from the strip end in endSelectListViewEven instead.
void PetTaskLayer::onTouchEnded(engine::Touch&) {
    if (!heldHead_) return;
    const int target = slotMeeting(heldHead_->boundingBox());
    heldHead_ = nullptr;
    // A target of -1, when no slot is met, sends the pet back to the strip. On another slot the
    // two change places: slots holding 7 and 9 become 9 and 7 when the first is dropped on the
    // second.
    assignment_.move(homeSlot_, target);
    showHeads();
    if (strip_) strip_->reloadData();
    sendLineUp();
}

// assignment_ has not changed during the drag, so redrawing puts the head back in its slot and
// nothing needs sending.
void PetTaskLayer::onTouchCancelled(engine::Touch&) {
    heldHead_ = nullptr;
    showHeads();
}

// --- the server ---------------------------------------------------------------------------------------

Dictionary* PetTaskLayer::getSendData() const {
    // Empty slots are kept as 0 so that a key still names its slot: pet 5, nobody and pet 8 go out
    // as "0": 5, "1": 0, "2": 8.
    auto* list = Dictionary::create();
    const auto ids = assignment_.lineUp();
    for (std::size_t i = 0; i < ids.size(); ++i)
        list->set(std::to_string(i), engine::CocoData<int>::create(static_cast<int>(ids[i])));
    return list;
}

// Sends the complete line-up rather than the last move, so each message stands by itself. The id's
// 16 bits travel as a signed short: 40000 goes out as -25536.
void PetTaskLayer::sendLineUp() {
    Module_Mobile::getInstance()->sendCourtyard_pet_reload(
        engine::CocoData<short>::create(static_cast<short>(questId_)),
        engine::CocoData<Dictionary*>::create(getSendData()));
}

// A reply without a result is ignored. A refusal shows its message but leaves both the line-up and
// the displayed rate as they are.
void PetTaskLayer::dataReturn(Dictionary* reply) {
    if (!reply || !reply->has("result")) return;
    const int result = reply->u8("result");
    if (result == pet_quests::kQuestDone) {
        rate_->setString(text::format(LanguageManage::getInstance()->getString("XIAN_MENG_CHENG_GONG_LV"),
                                      static_cast<std::int64_t>(reply->u8("victory_rate"))));
        return;
    }
    if (const char* key = reloadRefusal(result)) showMessage(LanguageManage::getInstance()->getString(key));
}

// The line-up is read when the request is sent, so it holds the latest moves, with empty slots as
// 0.
void PetTaskLayer::startTaskEven(engine::Object*) {
    if (!quest_) return;
    // One start at a time: the button stays off until the answer.
    oneRequest(start_, [this] {
        Module_Mobile::getInstance()->sendAccept_courtyard_pet_quest(
            engine::CocoData<short>::create(static_cast<short>(questId_)),
            engine::CocoData<Dictionary*>::create(getSendData()));
    });
}
