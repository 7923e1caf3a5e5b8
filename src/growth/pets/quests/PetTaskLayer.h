#pragma once
// The body of a pet quest's assignment: the quest's difficulty, name, hours, success rate and
// awards, its monsters with a slot for a pet under each, and the strip of free pets below.
// Pets are dragged from the strip into slots, between slots and out of them; every change of
// the line-up goes to the server, which answers with the success rate.

#include <json/json.h>

#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/controls/TableView.h"
#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "growth/pets/quests/PetQuestRules.h"
#include "widget/button/CCButton.h"

class PetTaskLayer : public engine::Make<PetTaskLayer, engine::Layer>,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    static constexpr int kBackdropTag = 10001;
    static constexpr int kTitleTag = 10002;
    static constexpr int kRateTag = 10003;
    static constexpr int kAwardsTag = 10004;
    static constexpr int kTouchPriority = -128;
    static constexpr int kButtonPriority = -130;
    static constexpr engine::Size kStripCell{140, 140};
    static constexpr int kHeadZ = 1000;
    static constexpr int kDragZ = 2000;

    bool init();
    ~PetTaskLayer() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kStripCell; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}

    /// Lays out the quest: header, awards, monsters, slots with the quest's own pets, and asks
    /// for the free pets. A null quest shows nothing to assign.
    void createTaskUI(engine::Dictionary* quest, const Json::Value* questTemplate, const Json::Value* monsterTemplate,
                      const Json::Value* itemTemplate, const Json::Value* petTemplate, engine::Dictionary* petInfo);
    /// A template that arrived late: names and pictures are drawn again; with the pet
    /// template the free pets are asked for again.
    void templateArrived(const std::string& type, const Json::Value& json);
    /// The free-pet reply.
    void setPetData(engine::Dictionary* reply);
    /// The success-rate reply.
    void dataReturn(engine::Dictionary* reply);
    /// The line-up as it is sent: one 32-bit pet id per slot keyed "0", "1", ...
    engine::Dictionary* getSendData() const;
    void addPetVerFunction(int petId, int quality);
    void delPetVerFunction(int petId);
    void selectListViewEven(CCButton* sender);
    void endSelectListViewEven(CCButton* sender);
    void startTaskEven(engine::Object* sender);

    std::uint16_t questId() const { return questId_; }
    bool hasQuest() const { return quest_ != nullptr; }
    const pet_quests::Assignment& assignment() const { return assignment_; }
    engine::Node* slotImage(int i) const;
    engine::Node* headOf(int slot) const;
    engine::TableView* strip() const { return strip_; }
    engine::ControlButton* startButton() const { return start_; }
    engine::Label* rateLabel() const { return rate_; }

private:
    void sendLineUp();
    void showHeader();
    void showMonsters();
    void showHeads();
    /// A head: the pet's frame with its icon centred on it.
    engine::Sprite* makeHead(const pet_quests::Pet& pet) const;
    /// The first slot whose box meets `box` (in this layer's space), or -1.
    int slotMeeting(engine::Rect box) const;

    engine::Ref<engine::Dictionary> quest_;
    Json::Value questTemplate_;
    Json::Value monsterTemplate_;
    Json::Value petTemplate_;  // null while no pet template is known
    bool itemsKnown_ = false;
    pet_quests::Assignment assignment_;
    std::vector<engine::Sprite*> slots_;  // children
    std::vector<engine::Node*> monsters_;  // children
    std::vector<engine::Sprite*> heads_;  // children, one per occupied slot
    std::vector<int> headSlots_;  // the slot of each head
    engine::Sprite* backdrop_ = nullptr;  // child
    engine::Sprite* difficulty_ = nullptr;  // child of the backdrop
    engine::Label* title_ = nullptr;  // child
    engine::Label* rate_ = nullptr;  // child
    engine::Node* awards_ = nullptr;  // child
    engine::TableView* strip_ = nullptr;  // child
    engine::ControlButton* start_ = nullptr;  // child
    engine::Ref<engine::Sprite> dragImage_;  // the pet dragged from the strip
    std::uint32_t dragPet_ = 0;
    engine::Sprite* heldHead_ = nullptr;  // the placed head being dragged, one of heads_
    int homeSlot_ = 1;
    std::uint16_t questId_ = 1;
    int monsterCount_ = 0;
};
