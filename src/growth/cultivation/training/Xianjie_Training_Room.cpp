/*
 * Lists the training rooms and opens the seat screen of the one pressed. The rooms are asked for
 * on loading and again on coming back; the answer stores the player's flag and own room, replaces
 * the table's data and reloads. The table then asks for each row, and the room to show is found by
 * its quality, not by its place in the answer. A press brings the row's quality back to
 * cellActionL, which passes it on with the two stored values.
 */
#include "growth/cultivation/training/Xianjie_Training_Room.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "growth/cultivation/training/TrainingRules.h"
#include "growth/cultivation/training/XjPracticeRoomScene.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/Lists.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr float kRowY = 65;
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr const char* kRoleTemplate = "role";
}  // namespace

// --- a row --------------------------------------------------------------------------------

bool Xianjie_Training_Room_List_Layer::init() {
    if (!CCTableCellOneButtn::init()) return false;
    setContentSize({720, kHeight});
    if (engine::Node* line = getLine()) line->setPosition(0, 2);
    getCellTitel()->setVisible(false);
    if (auto* mark = engine::Sprite::create("renMark.png")) {
        mark->setPosition(60, kRowY);
        addChild(mark, 1);
    }
    // The common room's title serves as the first name; its width also fixes where the count
    // stands.
    name_ = getText(training::roomTitle(0), kWhite, 36);
    name_->setAnchorPoint({0, 0});
    name_->setPosition(110, kRowY);
    addChild(name_, 1);
    // Placed once after the first name; it does not move with later names.
    count_ = getText("1/7", kWhite, 36);
    count_->setAnchorPoint({0, 0});
    count_->setPosition(110 + name_->contentSize().width + 10, kRowY);
    addChild(count_, 1);
    stars_ = engine::Node::create();
    stars_->setAnchorPoint({0, 1});
    stars_->setPosition(110, kRowY);
    addChild(stars_, 1);
    engine::ControlButton* enter = getbtn_118();
    enter->setTitleForState(LanguageManage::getInstance()->getString("JIN_RU"), engine::ControlState::Normal);
    enter->setAnchorPoint({1, 0.5f});
    enter->setPosition(700, kRowY);
    return true;
}

void Xianjie_Training_Room_List_Layer::butnAction(engine::Node*) {
    // Reports the quality that setStar stored last, so a row must have been through setStar before
    // its button means anything.
    if (CCTableCellBasicDelegate* delegate = getActionDelegate()) delegate->cellActionL(quality_, nullptr);
}

void Xianjie_Training_Room_List_Layer::setName(const std::string& title) { name_->setString(title); }

void Xianjie_Training_Room_List_Layer::setNumber(int players, int seats) {
    // 5 players on 8 seats read "5/8"; the common room has no limit, so its count is empty.
    count_->setString(training::roomCount(players, seats));
}

void Xianjie_Training_Room_List_Layer::setStar(int quality) {
    // Besides drawing the stars this keeps the wire quality for the button, so it is needed for
    // the common room too.
    quality_ = quality;
    // A reused row still holds the stars of its former room; without this they would add up.
    stars_->removeAllChildren();
    const int index = training::roomIndex(quality);
    stars_->setVisible(index > 0);
    for (int i = 0; i < index; ++i) {
        auto* star = engine::Sprite::create("xingliang.png");
        if (!star) break;
        const engine::Size size = star->contentSize();
        star->setAnchorPoint({0, 0});
        // The lower left corner is the anchor, so minus the height hangs the star just below the
        // holder's origin, under the name. For a picture 30 wide, the stars stand at 0, 33 and 66.
        star->setPosition(static_cast<float>(i) * (size.width + 3), -size.height);
        stars_->addChild(star);
    }
}

// --- the list -----------------------------------------------------------------------------

void Xianjie_Training_Room::initView() {
    TableViewScene::initView();
    setTitel(language_->getString("XIAN_JIE_LIAN_GONG_FANG"));
}

void Xianjie_Training_Room::loadSceneData() {
    Module_St_mobile::getInstance()->sendGet_st_practice_rooms();
    // The list reads no role; the seats' heads do.
    whenTemplatesStored({kRoleTemplate}, nullptr);
}

void Xianjie_Training_Room::onEnter() {
    TableViewScene::onEnter();
    // Back from a room the counts and flags may have changed there.
    if (entered_ && getIsLoadSceneData()) Module_St_mobile::getInstance()->sendGet_st_practice_rooms();
    // Set after the check, so the first entry leaves the request to loadSceneData and later
    // entries send it here.
    entered_ = true;
}

void Xianjie_Training_Room::processData(SCENETYPE scene, DATATYPE data, Dictionary* reply) {
    if (scene != SCENE_PRACTICE_ROOMS || data != DATA_PRACTICE_ROOMS || !reply) return;
    // The flag and the player's own room are not shown in the list; they are kept for the seat
    // screen.
    inPracticeFlag_ = reply->u8("in_practice_flag");
    selfRoomQuality_ = reply->u8("self_room_quality");
    setData(dictList2ArrayList(reply->dict("room_list")));
    tableReload();
}

engine::Size Xianjie_Training_Room::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {engine::Director::shared().visibleSize().width, Xianjie_Training_Room_List_Layer::kHeight};
}

std::size_t Xianjie_Training_Room::numberOfCellsInTableView(engine::TableView*) {
    return getData() ? getData()->size() : 0;
}

Dictionary* Xianjie_Training_Room::getDataByQuality(int row) const {
    engine::Array* rooms = getData();
    if (!rooms) return nullptr;
    std::vector<int> qualities;
    for (engine::Object* o : *rooms) {
        auto* room = dynamic_cast<Dictionary*>(o);
        // An entry that is no dictionary still adds a value, -1, which matches no room. Skipping
        // it would shift the positions that roomRows returns away from those in the array.
        qualities.push_back(room ? room->u8("room_quality") : -1);
    }
    const std::vector<int> rows = training::roomRows(qualities);
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    // The table's row is first turned into a position in the answer: with qualities 3, 100, 1 in
    // that order, row 0 reads position 1, the common room.
    return rooms->atAs<Dictionary>(static_cast<std::size_t>(rows[static_cast<std::size_t>(row)]));
}

int Xianjie_Training_Room::getTotalNumberByQuality(int quality) {
    return training::roomSeats(training::roomIndex(quality));
}

std::string Xianjie_Training_Room::getNameByQuality(int quality) {
    return training::roomName(training::roomIndex(quality));
}

engine::TableViewCell* Xianjie_Training_Room::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* row = dynamic_cast<Xianjie_Training_Room_List_Layer*>(table->dequeueCell());
    if (!row) {
        row = Xianjie_Training_Room_List_Layer::create();
        if (!row) return nullptr;
        // Needed once per row object: reuse keeps the delegate, and without one a press would do
        // nothing.
        row->setActionDelegate(this);
    }
    Dictionary* room = getDataByQuality(static_cast<int>(index));
    if (!room) return row;
    // The wire quality is kept as it came: the name and seat count go through roomIndex, while
    // setStar takes it unchanged, so a press hands on the server's own value.
    const int quality = room->u8("room_quality");
    row->setName(training::roomTitle(training::roomIndex(quality)));
    row->setNumber(room->u16("player_count"), getTotalNumberByQuality(quality));
    row->setStar(quality);
    return row;
}

void Xianjie_Training_Room::cellActionL(int quality, engine::Object*) {
    // The rows come from an answer that also set the flag and the player's own room, so both are
    // filled by the time a row can be pressed. When no scene can be made, the list simply stays.
    if (BasicScene* seats = XjPracticeRoomScene::create(quality, selfRoomQuality_, inPracticeFlag_))
        pushSenc(seats, true);
}
