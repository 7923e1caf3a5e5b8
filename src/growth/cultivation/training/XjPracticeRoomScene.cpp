/*
 * Shows the seats of one training room and turns its buttons into requests. The scene sends the
 * opening requests and then builds the layer, which listens for six replies between onEnter and
 * onExit. A room-info reply refills the panel, restarts or ends the countdown and rebuilds the
 * rows. A successful sit, leave, collect or purchase does not edit the rows itself but asks for
 * the room info again. player_ carries the viewer's own room and practice flag from one reply to
 * the next, and seatRows reads it whenever the rows are built.
 */
#include "growth/cultivation/training/XjPracticeRoomScene.h"

#include <algorithm>

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "text/TextFormat.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Amounts.h"
#include "widget/util/Lists.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr const char* kRoleTemplate = "role";
// The scheduler key of the countdown. startTimer, stopTimer, onExit and the destructor must use
// the same one, or a tick would outlive the layer it calls.
constexpr const char* kTick = "practice-time";
// PlayerEven both sends the purchase under this key and tests it for one still out, so the two
// uses must match.
constexpr const char* kSeizurePurchase = "st-practice-rob-times";
constexpr int kTouchPriority = -130;
constexpr engine::Color3 kWhite{255, 255, 255};
// The result that the sit, collect, purchase and leave replies share for success; their other
// codes are read separately by each handler.
constexpr int kDone = 0;

// Narrows to 16 bits, which is ample for the room qualities, seat numbers and sit or seize modes
// sent from here.
short box(int v) { return static_cast<short>(v); }
engine::CocoData<short>* shortBox(int v) { return engine::CocoData<short>::create(box(v)); }
}  // namespace

// --- the scene ----------------------------------------------------------------------------

bool XjPracticeRoomScene::init(int quality, int selfRoomQuality, int practiceFlag) {
    // Set ahead of the base init, so that initView, which reads all three, finds them whenever it
    // runs.
    quality_ = quality;
    selfRoomQuality_ = selfRoomQuality;
    practiceFlag_ = practiceFlag;
    return NavigationScene::init();
}

void XjPracticeRoomScene::initView() {
    NavigationScene::initView();
    setTitel(language_->getString("XIAN_JIE_LIAN_GONG_FANG"));
    setBg2();
    const engine::Size size = engine::Director::shared().winSize();
    if (auto* bar = engine::Sprite::create("tabbar.png")) {
        bar->setPosition(size.width / 2, 45);
        addChild(bar, 1);
    }
    askRoom();
    TemplateData* roles = getTemplateDataByName(kRoleTemplate);
    // Stands in while the role template is not loaded. The layer copies whichever value it gets
    // into roles_, so it does not depend on the template afterwards.
    static const Json::Value none;
    layer_ = XjPracticeRoomLayer::create(quality_, roles ? roles->getJson() : none, userModel_->getst_player_id(),
                                         selfRoomQuality_, practiceFlag_);
    if (layer_) addChild(layer_, 1);
}

void XjPracticeRoomScene::askRoom() {
    Module_St_mobile* st = Module_St_mobile::getInstance();
    // The first reply brings the viewer's own room, the practice flag and the player counts; the
    // second brings this room's seats and the panel's figures. Here quality_ goes out as the
    // caller gave it, while the layer's later requests go through requestQuality().
    st->sendGet_st_practice_rooms();
    st->sendGet_st_practice_room_info(shortBox(quality_));
    // The heads read the template as it is now: one fetched for this visit shows next time.
    if (!hasTemplateData(kRoleTemplate)) requestTemplateData(kRoleTemplate);
}

// --- the layer ----------------------------------------------------------------------------

XjPracticeRoomLayer::~XjPracticeRoomLayer() { engine::Scheduler::shared().unschedule(this, kTick); }

// Builds the fixed controls once; the replies later change texts and rows only. The table stays
// empty until getPracticeRoomInfo fills rows_.
bool XjPracticeRoomLayer::init(int quality, const Json::Value& roles, std::int64_t ownId, int selfRoomQuality,
                               int practiceFlag) {
    if (!engine::Layer::init()) return false;
    // Brings the wire quality down to an index: 100, the common room, becomes 0, 3 stays 3 and a
    // negative value becomes 0. The index is also the number of stars drawn below.
    index_ = quality >= 6 ? 0 : std::max(0, quality);
    seats_ = training::roomSeats(index_);
    roles_ = roles;
    LanguageManage* language = LanguageManage::getInstance();
    // The room and flag handed in by the scene are only a start: getPracticeInfo overwrites both
    // from its reply.
    player_.crossServerId = ownId;
    player_.roomQuality = selfRoomQuality;
    player_.practiceFlag = practiceFlag;
    player_.mainRoleId = language->get_G_UserID();
    player_.name = language->get_G_UserName();
    setTouchPriority(kTouchPriority);
    // onTouchBegan accepts every touch, so swallowing them would keep them from whatever lies
    // behind the layer.
    setSwallowsTouches(false);
    setTouchEnabled(true);

    const engine::Size size = engine::Director::shared().winSize();
    // In a window 1280 high the panel is 191.4 high and runs from y 88 to 279.4, just under the
    // table, which starts at 281. The two positions are worked out separately, so a change to one
    // needs a look at the other.
    const float panelHeight = 25 + 0.13f * size.height;
    auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), size.width, panelHeight);
    panel->setPosition(0, 0.1f * size.height - 40);  // centred: it is the window's width
    panel->setCascadeOpacity(false);  // the shade, not its texts
    addChild(panel, 0, kPanelTag);
    // Adds a text at the panel's left edge under a tag, by which panelLabel finds it again. The
    // anchors of the three lines are top, middle and bottom, so each keeps its distance from the
    // panel's edges whatever its font height.
    auto line = [&](int tag, const std::string& text, engine::Vec2 anchor, float y) {
        engine::Label* label = getText(text, kWhite, 32);
        label->setAnchorPoint(anchor);
        label->setPosition(20, y);
        panel->addChild(label, 1, tag);
        return label;
    };
    engine::Label* experience =
        line(kExperienceTag, text::format(language->getString("LAI_JI_JING_YAN_BI_LI"), 0), {0, 1}, 0.9f * panelHeight);
    engine::Label* seizures = line(kSeizuresTag, text::format(language->getString("JIN_RI_HAI_KE_ZHENG_DUO"), 0),
                                   {0, 0.5f}, 0.5f * panelHeight);
    line(kTimeTag, language->getString("SHENG_YU_SHI_JIAN"), {0, 0}, 0.1f * panelHeight);

    // With the position set below, a window 1280 high gives a table from y 281 to 1165.6.
    table_ = engine::TableView::create(this, engine::Size(size.width, 0.72f * size.height - 37));
    table_->setDirection(engine::ScrollDirection::Vertical);
    table_->setFillOrder(engine::FillOrder::TopDown);
    table_->setTableDelegate(this);
    table_->setPosition(0, 25 + 0.2f * size.height);
    addChild(table_, 2000);

    auto* stars = engine::Node::create();
    stars->setPosition(0.3f * size.width, 25);
    // Runs along the stars and ends where the player count begins: three stars 30 wide leave it at
    // 99. The common room has index 0 and so draws none.
    float x = 0;
    for (int i = 0; i < index_; ++i) {
        auto* star = engine::Sprite::create("xingliang.png");
        if (!star) break;
        star->setAnchorPoint({0, 0});
        star->setPosition(x, 0);
        stars->addChild(star);
        x += star->contentSize().width + 3;
    }
    // The common room shows no player count, so count_ stays null there and getPracticeInfo has to
    // test it. The text is a placeholder until that reply comes.
    if (index_ > 0) {
        count_ = getText("1/1", kWhite, 36);
        count_->setAnchorPoint({0, 0});
        count_->setPosition(x, 0);
        stars->addChild(count_);
    }
    addChild(stars, 1);

    // Makes a button of the panel whose number is its SeatKind, the value PlayerEven switches on.
    // Returns null when the button could not be made, so a caller must test it before adjusting
    // it.
    auto panelButton = [&](const char* title, const char* image, training::SeatKind kind, engine::Size buttonSize,
                           float y) {
        CCButton* button =
            CCButton::create(static_cast<int>(kind), CCButton::kTitled, title, image, kTouchPriority, false,
                             CCButton::Callback(this, &XjPracticeRoomLayer::PlayerEven), look::kButtonCaps, buttonSize);
        if (!button) return button;
        button->number = static_cast<int>(kind);
        button->setAnchorPoint({0, 0.5f});
        button->setPosition(size.width - 350, y);
        panel->addChild(button, 500);
        return button;
    };
    // The experience text hangs from its top edge, so half its height is taken off to centre the
    // button on it. The seizures text is anchored at its middle, and its y serves as it is.
    if (CCButton* collect =
            panelButton(language->getString("button_lingqu"), look::kFreeButton, training::SeatKind::Collect, {118, 86},
                        experience->position().y - experience->contentSize().height / 2))
        collect->setScaleImageScalse(0.8f);
    panelButton("", "AddsBtn.png", training::SeatKind::BuySeizures, {56, 54}, seizures->position().y);
    return true;
}

void XjPracticeRoomLayer::onEnter() {
    engine::Layer::onEnter();
    // These are registered on each entry because onExit removes them all; replies that come while
    // the layer is off the stage are not handled.
    engine::observe(this, "get_st_practice_room_info", &XjPracticeRoomLayer::getPracticeRoomInfo);
    engine::observe(this, "st_practice_sit_down", &XjPracticeRoomLayer::getPracticeEvenData);
    engine::observe(this, "get_st_practice_room_exp", &XjPracticeRoomLayer::getPracticeRoomExp);
    engine::observe(this, "player_leave_st_practice_seat", &XjPracticeRoomLayer::LeaveEven);
    engine::observe(this, "buy_st_practice_rob_times", &XjPracticeRoomLayer::buyBattleCountEven);
    engine::observe(this, "get_st_practice_rooms", &XjPracticeRoomLayer::getPracticeInfo);
    // The countdown goes on from its deadline.
    if (practiceEnd_.isSet() && !practiceEnd_.passed()) startTimer(static_cast<int>(practiceEnd_.secondsLeft()));
}

// Only the tick is dropped. practiceEnd_ is kept, which is what lets onEnter resume with the time
// that is really left.
void XjPracticeRoomLayer::onExit() {
    engine::Layer::onExit();
    engine::NotificationCenter::shared().removeAll(this);
    engine::Scheduler::shared().unschedule(this, kTick);
}

// The panel's texts are looked up by tag rather than kept as members. Null comes back when the
// panel or the text is absent, and the callers test for it.
engine::Label* XjPracticeRoomLayer::panelLabel(int tag) const {
    engine::Node* panel = getChildByTag(kPanelTag);
    return panel ? panel->childByTag<engine::Label>(tag) : nullptr;
}

void XjPracticeRoomLayer::show(const char* key) { showMessage(LanguageManage::getInstance()->getString(key)); }

void XjPracticeRoomLayer::askRoomInfo() {
    Module_St_mobile::getInstance()->sendGet_st_practice_room_info(shortBox(requestQuality()));
}

// --- the countdown ------------------------------------------------------------------------

void XjPracticeRoomLayer::startTimer(int seconds) {
    // The end is kept as a moment and each tick works out the rest from it, so late or missed
    // ticks do not add up to an error.
    practiceEnd_ = Deadline::in(seconds);
    auto& scheduler = engine::Scheduler::shared();
    // Drops a countdown already running, so that a second room-info reply replaces it instead of
    // adding another tick.
    scheduler.unschedule(this, kTick);
    scheduler.schedule(this, kTick, 1.0f, [this](float) { upTime(); });
}

void XjPracticeRoomLayer::stopTimer() {
    engine::Scheduler::shared().unschedule(this, kTick);
    // Unsets the deadline as well as the tick; otherwise onEnter could start the countdown again
    // after a reply had ended it.
    practiceEnd_ = Deadline();
    if (engine::Label* time = panelLabel(kTimeTag))
        time->setString(LanguageManage::getInstance()->getString("SHENG_YU_SHI_JIAN"));
}

void XjPracticeRoomLayer::upTime() {
    const std::int64_t left = practiceEnd_.secondsLeft();
    // The tick that finds no time left ends the countdown, and stopTimer puts back the text
    // without a time.
    if (left <= 0) {
        stopTimer();
        return;
    }
    if (engine::Label* time = panelLabel(kTimeTag))
        time->setString(text::format(LanguageManage::getInstance()->getString("SHENG_YU_SHI_JIAN_BI_LI"),
                                     setTimer(static_cast<int>(left))));
}

std::string XjPracticeRoomLayer::setTimer(int seconds) { return clockText(seconds); }

// --- the rows -----------------------------------------------------------------------------

engine::Size XjPracticeRoomLayer::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {engine::Director::shared().winSize().width, kRowHeight};
}

engine::TableViewCell* XjPracticeRoomLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A recycled cell still holds the head, name and button of its former row, so it is emptied
    // before it is filled again.
    cell->removeAllChildren();
    // A row past the end gets a blank cell rather than null.
    if (index >= rows_.size()) return cell;
    const training::SeatRow& row = rows_[index];
    const float width = engine::Director::shared().winSize().width;
    cell->setContentSize({width, kRowHeight});
    if (auto* frame = engine::Sprite::create("avator_none_test.png")) {
        frame->setAnchorPoint({0, 0.5f});
        frame->setPosition(30, kRowHeight / 2);
        // A role without a usable picture falls back to the common one; if that fails too, the
        // frame stays empty.
        auto* head = engine::Sprite::create(getRoleHead(row.seat.roleId));
        if (!head) head = engine::Sprite::create(training::kNoHead);
        if (head) {
            head->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
            frame->addChild(head);
        }
        cell->addChild(frame, 1);
    }
    engine::Label* name = getText(row.seat.nickname, kWhite, 36);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(170, kRowHeight / 2);
    cell->addChild(name, 8);
    // A row of another kind gets no key and therefore no button, just the head and the name.
    const char* key = row.kind == training::SeatKind::Seize   ? "ZHENG_DUO"
                      : row.kind == training::SeatKind::Sit   ? "ZUO_XIA"
                      : row.kind == training::SeatKind::Leave ? "LI_KAI"
                                                              : nullptr;
    if (key) {
        CCButton* button = CCButton::create(
            static_cast<int>(row.kind), CCButton::kTitled, LanguageManage::getInstance()->getString(key),
            look::kFreeButton, kTouchPriority, false, CCButton::Callback(this, &XjPracticeRoomLayer::PlayerEven),
            look::kButtonCaps, engine::Size(118, 86));
        if (button) {
            // index carries the seat and number the action; PlayerEven needs both to build a sit
            // or seize request.
            button->index = row.seat.seat;
            button->number = static_cast<int>(row.kind);
            button->setPosition(0.9f * width, kRowHeight / 2);
            cell->addChild(button, 50);
        }
    }
    if (auto* split = engine::Sprite::create("line_split.png")) {
        split->setContentSize({width, 4});
        split->setAnchorPoint({0, 0.5f});
        split->setPosition(0, 2);
        cell->addChild(split, 1);
    }
    return cell;
}

// --- the buttons --------------------------------------------------------------------------

void XjPracticeRoomLayer::PlayerEven(CCButton* button) {
    // The row buttons and the panel buttons all arrive here. number picks the action, while index
    // is read only for sitting and seizing, where it holds the seat.
    if (!button) return;
    Module_St_mobile* st = Module_St_mobile::getInstance();
    switch (static_cast<training::SeatKind>(button->number)) {
        case training::SeatKind::Seize:
            // Seizing and sitting are one request that differs in its last value, and
            // getPracticeEvenData answers both.
            st->sendSt_practice_sit_down(shortBox(requestQuality()), shortBox(button->index),
                                         shortBox(training::kSeize));
            break;
        case training::SeatKind::Sit:
            st->sendSt_practice_sit_down(shortBox(requestQuality()), shortBox(button->index), shortBox(training::kSit));
            break;
        case training::SeatKind::Leave: st->sendPlayer_leave_st_practice_seat(); break;
        case training::SeatKind::Collect: st->sendGet_st_practice_room_exp(); break;
        case training::SeatKind::BuySeizures:
            // Bought without a confirmation: a second tap while one is out buys nothing more.
            if (requestIsOut(kSeizurePurchase)) break;
            oneRequest(
                nullptr, [st] { st->sendBuy_st_practice_rob_times(); }, kSeizurePurchase);
            break;
        default: break;
    }
}

// --- the replies --------------------------------------------------------------------------

void XjPracticeRoomLayer::getPracticeInfo(Dictionary* reply) {
    if (!reply) return;
    // The rows are not rebuilt here; the new room and flag show in them with the next room-info
    // reply.
    player_.practiceFlag = reply->u8("in_practice_flag");
    player_.roomQuality = reply->u8("self_room_quality");
    for (Dictionary* room : reply->list("room_list")) {
        // Compared in the wire's numbering, where the common room is 100 and not index 0. The
        // first match ends the search.
        if (room->u8("room_quality") != requestQuality()) continue;
        if (count_) count_->setString(GameStringFormat(" %d / %d", room->u16("player_count"), seats_));
        break;
    }
}

void XjPracticeRoomLayer::showSeizures(int left) {
    if (engine::Label* label = panelLabel(kSeizuresTag))
        label->setString(text::format(LanguageManage::getInstance()->getString("JIN_RI_HAI_KE_ZHENG_DUO"), left));
}

void XjPracticeRoomLayer::getPracticeRoomInfo(Dictionary* reply) {
    if (!reply) return;
    const std::int64_t time = reply->u32("practice_time_left");
    if (engine::Label* label = panelLabel(kExperienceTag))
        label->setString(
            text::format(LanguageManage::getInstance()->getString("LAI_JI_JING_YAN_BI_LI"),
                         training::experienceShown(reply->u32("exp_total"), reply->u8("exp_plus_percent"))));
    showSeizures(reply->i16("rob_time_left"));
    // One countdown, restarted by each reply; a reply without time ends it.
    if (time > 0) startTimer(static_cast<int>(time));
    else stopTimer();
    // The seats are gathered in the reply's order; seatRows then gets them with the room's seat
    // count and the viewer to make the rows.
    std::vector<training::Seat> taken;
    for (Dictionary* element : reply->list("seat_list")) {
        // A seat's fields may sit in a nested record or directly in the list element; both forms
        // are read the same way.
        Dictionary* info = element->dict("st_practice_player_info");
        if (!info) info = element;
        taken.push_back(
            {info->u8("seat_seq"), info->u32("st_player_id"), info->u32("role_id"), info->text("nickname")});
    }
    // rows_ must be replaced before the reload, since the table takes its row count and cells from
    // it.
    rows_ = training::seatRows(taken, seats_, player_);
    if (table_) table_->reloadData();
}

// Answers both sitting and seizing. Results other than success leave player_ as it was and ask for
// nothing; a code not listed shows no message.
void XjPracticeRoomLayer::getPracticeEvenData(Dictionary* reply) {
    if (!reply) return;
    switch (reply->u8("result")) {
        case kDone:
            show("ZHAN_WEI_CHENG_GONG");
            // The viewer's room is set before the new room info is asked for, so that seatRows
            // already knows it when the reply arrives. The practice flag is set here for the
            // common room only.
            player_.roomQuality = requestQuality();
            if (index_ == 0) player_.practiceFlag = training::kPractising;
            askRoomInfo();
            break;
        case 1: show("message_content_QIANG_JIE_SHI_BAI"); break;
        case 14: show("DA_JIE_CI_SHU_YI_YONG_WAN"); break;
        case 16: show("HSQJ_xianjie_STM_HAVE_CD_TIME"); break;
        case 69: show("message_content_FUN_NOT_OPEN"); break;
        case 70: show("WEI_ZHI_YI_JING_BEI_ZUO"); break;
        case 71: show("JIN_YAN_WEI_LING_QU_BU_NENG_LIAN_GONG"); break;
        case 72: show("YI_JING_ZAI_LIAN_GONG"); break;
        default: break;
    }
}

// Code 71 has a different message here than in getPracticeEvenData, so the codes must be read
// reply by reply.
void XjPracticeRoomLayer::getPracticeRoomExp(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result == kDone) {
        show("ling_qu_JL_cheng_gong");
        askRoomInfo();
    } else if (result == 71) {
        show("MEI_YOU_WEI_LING_QU_JING_YAN");
    } else {
        show("socket_model_AGATE_USE_FAILED");
    }
}

void XjPracticeRoomLayer::buyBattleCountEven(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result == kDone) {
        show("socket_model_ADD_GRIDS_PACK_ACTION_SUCCESS");
        askRoomInfo();
    } else if (result == 30) {
        show("message_content_INSUFFICIENT_INGOT");
    } else {
        show("CHU_CUO");
    }
    // Runs after a failed purchase too. After a success the room info asked for above writes the
    // same text again, from rob_time_left.
    showSeizures(reply->i16("rob_times"));
}

void XjPracticeRoomLayer::LeaveEven(Dictionary* reply) {
    if (!reply) return;
    // A refused leave returns early, so player_ keeps its room and no request goes out.
    if (reply->u8("result") != kDone) {
        show("CAO_ZUO_SHI_BAI");
        return;
    }
    show("CAO_ZUO_CHENG_GONG");
    // Zero means sitting in no room. It can't be taken for the common room, which is 100 on the
    // wire.
    player_.roomQuality = 0;
    askRoomInfo();
}
