/*
 * Shows the seats of one room as a table and turns a press on a row into a request to the
 * cross-server module. The room's quality, fixed at init, decides the stars, the number of rows
 * and the room named in requests. A room answer comes in through processData, which keeps the seat
 * records as the table's data, fills the labels and reloads; the table then asks for its cells,
 * and each is filled from the record at its row. A press travels back from the row through the
 * delegate to cellActionL with the state and seat that show last stored.
 */
#include "growth/cultivation/training/St_Training_Room_Info.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "growth/cultivation/training/TrainingRules.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr float kRowY = 65;
/// The data kinds this screen would take: the room, an action's answer, a collection.
constexpr int kRoomInfo = 11, kActionAnswer = 12, kCollected = 14;

// Requests take their numbers as boxed shorts. The cast drops what does not fit in a short; room
// qualities reach 100 and the sit and seize flags are 24 and 39, well inside it.
engine::CocoData<short>* shortBox(int v) { return engine::CocoData<short>::create(static_cast<short>(v)); }
}  // namespace

bool St_Training_Room_Info_Layer::init() {
    if (!CCTableCellOneButtn::init()) return false;
    setContentSize({720, 130});
    // The row draws its own name label, so the title inherited from the base cell is hidden.
    getCellTitel()->setVisible(false);
    flag_ = engine::Sprite::create("zhizunqizi.png");
    if (flag_) {
        flag_->setPosition(20, 100);
        addChild(flag_, 2);
    }
    if (auto* frame = engine::Sprite::create("avator_none_test.png")) {
        frame->setPosition(100, kRowY);
        addChild(frame, 1);
    }
    name_ = getText("", kWhite, 36);
    name_->setAnchorPoint({0, 0.5f});
    name_->setPosition(170, kRowY);
    addChild(name_, 1);
    getbtn_118()->setPosition(630, kRowY);
    return true;
}

// Rows are reused, so this has to set everything that differs between seats: flag, head, name and
// button title. Seat and state are kept as well, because butnAction reports them on a press.
void St_Training_Room_Info_Layer::show(int seat, int roomQuality, const std::string& name, const std::string& head,
                                       int state) {
    seat_ = seat;
    state_ = state;
    roomQuality_ = roomQuality;
    // Seat 0 of quality 3 has the flag; seat 0 of quality 100 has none, since the common room's
    // index is 0. The flag is null when its picture could not be made.
    if (flag_) flag_->setVisible(seat == 0 && training::roomIndex(roomQuality) > 0);
    // The old head leaves before the new one is added; otherwise a reused row would stack heads on
    // top of each other.
    if (head_) head_->removeFromParent();
    head_ = engine::Sprite::create(head);
    // A head picture that cannot be made falls back to the empty head, and if that fails too the
    // row stays without one.
    if (!head_) head_ = engine::Sprite::create(training::kNoHead);
    if (head_) {
        head_->setPosition(100, kRowY);
        addChild(head_, 1);
    }
    name_->setString(name);
    LanguageManage* language = LanguageManage::getInstance();
    // Any state other than kSit and kSeize gets the leave title.
    const char* key = state == kSit ? "ZUO_XIA" : state == kSeize ? "ZHENG_DUO" : "LI_KAI";
    getbtn_118()->setTitleForState(language->getString(key), engine::ControlState::Normal);
}

void St_Training_Room_Info_Layer::butnAction(engine::Node*) {
    if (CCTableCellBasicDelegate* delegate = getActionDelegate()) delegate->cellActionL(state_, engine::boxInt(seat_));
}

bool St_Training_Room_Info::init(int quality) {
    // Stored ahead of the base init, so that initView and loadSceneData find the right room
    // whenever the base calls them.
    roomQuality_ = quality;
    if (!TableViewScene::init()) return false;
    if (engine::TableView* table = getTable()) {
        // The 453 taken off the height is the 339 below the table, where the panel stands, and 114
        // above it.
        table->setViewSize({720, engine::Director::shared().visibleSize().height - 453});
        table->setPosition(0, 339);
    }
    return true;
}

void St_Training_Room_Info::initView() {
    TableViewScene::initView();
    setTitel(language_->getString("XIAN_JIE_LIAN_GONG_FANG"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (BottomBarLayer* bar = bottomBar()) {
        if (engine::Sprite* icon = bar->geticonGold()) icon->setVisible(false);
        if (engine::Label* ingots = bar->getgoldText()) ingots->setVisible(false);
        // x moves past each star, so the count label lands right after the last one, or at 200
        // when the room has no stars.
        float x = 200;
        for (int i = 0; i < training::roomIndex(roomQuality_); ++i) {
            auto* star = engine::Sprite::create("xingliang.png");
            if (!star) break;
            star->setPosition(x, 45);
            bar->addChild(star, 1);
            x += star->contentSize().width + 3;
        }
        engine::Label* count = getText("1/1", kWhite, 36);
        count->setAnchorPoint({0, 0.5f});
        count->setPosition(x, 45);
        bar->addChild(count, 1);
    }
    if (auto* panel = engine::Sprite::create("longBg.png")) {
        panel->setPosition(visible.width / 2, 214);
        addChild(panel, 1);
    }
    auto text = [this](const std::string& s, float y) {
        engine::Label* label = getText(s, kWhite, 32);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(40, y);
        addChild(label, 2);
        return label;
    };
    experience_ = text("累积经验: 0", 290);
    seizures_ = text("今日还可争夺 X 次", 214);
    time_ = text("剩余时间: 未开始", 138);
    addChild(createButn(language_->getString("button_lingqu"), "btn_normal.png", 1, {560, 290},
                        ButtonHandler(this, &St_Training_Room_Info::collect), {118, 86}, 36),
             2);
    addChild(createButn("", "AddsBtn.png", 2, {560, 214}, ButtonHandler(this, &St_Training_Room_Info::buySeizures),
                        {56, 54}, 36),
             2);
}

void St_Training_Room_Info::loadSceneData() {
    // Going through the index sends both 0 and 100 as 100, the common room's wire quality.
    Module_St_mobile::getInstance()->sendGet_st_practice_room_info(
        shortBox(training::wireQuality(training::roomIndex(roomQuality_))));
}

void St_Training_Room_Info::collect(engine::Object*) {
    // Sends the request and changes no label; the figures move when a room answer reaches
    // processData.
    Module_St_mobile::getInstance()->sendGet_st_practice_room_exp();
}

void St_Training_Room_Info::buySeizures(engine::Object*) {
    Module_St_mobile::getInstance()->sendBuy_st_practice_rob_times();
}

// initView must have run before a room answer arrives, because the labels it makes are used here
// without a check.
void St_Training_Room_Info::processData(SCENETYPE scene, DATATYPE data, Dictionary* reply) {
    if (scene != SCENE_PRACTICE_ROOM_INFO || !reply) return;
    switch (static_cast<int>(data)) {
        case kRoomInfo: {
            auto* seats = engine::Array::create();
            for (Dictionary* element : reply->list("seat_list")) {
                // A list element may wrap the player's record in "st_practice_player_info";
                // without that key the element itself is taken as the record.
                Dictionary* info = element->dict("st_practice_player_info");
                seats->add(info ? info : element);
            }
            setData(seats);
            // With a total of 500 and 150 percent on top the label reads 1250.
            experience_->setString("累积经验: " + std::to_string(training::experienceShown(
                                                      reply->u32("exp_total"), reply->u8("exp_plus_percent"))));
            seizures_->setString("今日还可争夺 " + std::to_string(reply->i16("rob_time_left")) + " 次");
            tableReload();
            break;
        }
        case kActionAnswer:
        // Nothing is patched locally after an action: the whole room is asked for again, and its
        // answer rebuilds the list and the labels.
        case kCollected: loadSceneData(); break;
        default: break;
    }
}

std::size_t St_Training_Room_Info::numberOfCellsInTableView(engine::TableView*) {
    const int listed = getData() ? static_cast<int>(getData()->size()) : 0;
    const int seats = training::roomSeats(training::roomIndex(roomQuality_));
    // A star room has a row for each seat, taken or not: quality 3 gives 8 rows even with 2
    // records. A room without a seat limit shows the listed seats and one more row to sit down on,
    // so 40 records give 41 rows.
    return static_cast<std::size_t>(seats == 0 ? listed + 1 : seats);
}

Dictionary* St_Training_Room_Info::seatOf(int row) const {
    engine::Array* seats = getData();
    return seats && row >= 0 ? seats->atAs<Dictionary>(static_cast<std::size_t>(row)) : nullptr;
}

engine::TableViewCell* St_Training_Room_Info::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // The cast gives null both when there is no cell to reuse and when it is of another class; a
    // new row is then made. The delegate is set just then, as a reused row already has it.
    auto* row = dynamic_cast<St_Training_Room_Info_Layer*>(table->dequeueCell());
    if (!row) {
        row = St_Training_Room_Info_Layer::create();
        if (!row) return nullptr;
        row->setActionDelegate(this);
    }
    Dictionary* seat = seatOf(static_cast<int>(index));
    TemplateData* roles = getTemplateDataByName("role");
    // Stands in when the "role" template is not there: a null value is not an object, so roleHead
    // answers with the empty head.
    static const Json::Value none;
    // A row without a record is a free seat: a blank name, the empty head and the sit button, with
    // the row's index as its seat number.
    if (!seat) {
        row->show(static_cast<int>(index), roomQuality_, " ", training::kNoHead, St_Training_Room_Info_Layer::kSit);
        return row;
    }
    // The player's id is cast to the unsigned type of the reply's field, so that equal ids compare
    // equal.
    const bool own = seat->u32("st_player_id") == static_cast<std::uint32_t>(userModel_->getst_player_id());
    row->setplayer_id(static_cast<int>(seat->u32("st_player_id")));
    // The seat number comes from the record, not from the row's position, and it is the number
    // sent back when the button is pressed.
    row->show(seat->u8("seat_seq"), roomQuality_, seat->text("nickname"),
              training::roleHead(roles ? roles->getJson() : none, seat->u32("role_id")),
              own ? St_Training_Room_Info_Layer::kLeave : St_Training_Room_Info_Layer::kSeize);
    return row;
}

void St_Training_Room_Info::cellActionL(int state, engine::Object* seat) {
    const int quality = training::wireQuality(training::roomIndex(roomQuality_));
    // A missing or non-integer box counts as seat 0.
    const int seq = static_cast<int>(engine::integerOf(seat).value_or(0));
    Module_St_mobile* st = Module_St_mobile::getInstance();
    // Sitting and seizing are one request that differs in its last flag, 24 or 39. Leaving names
    // neither room nor seat.
    switch (state) {
        case St_Training_Room_Info_Layer::kSit:
            st->sendSt_practice_sit_down(shortBox(quality), shortBox(seq), shortBox(training::kSit));
            break;
        case St_Training_Room_Info_Layer::kSeize:
            st->sendSt_practice_sit_down(shortBox(quality), shortBox(seq), shortBox(training::kSeize));
            break;
        case St_Training_Room_Info_Layer::kLeave: st->sendPlayer_leave_st_practice_seat(); break;
        default: break;
    }
}
