/*
 * Runs the screen on which the player robs other escorts, from the list request to the robbery and
 * purchase replies. The list reply becomes an array with a header row at index 0, which the scene
 * hands to the list and the list draws through recycled cells. A press on a row's button travels
 * from cell to list to scene, which sends the robbery under robKey. The same key lets a redrawn
 * cell find out whether its robbery is still pending. The remaining count is taken from every
 * non-null reply, never worked out here.
 */
#include "activity/contests/escort/InterceptEnemyScene.h"

#include "activity/contests/escort/EscortRules.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/Notices.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/lists/DragWatch.h"
#include "widget/util/GameTables.h"
#include "widget/util/Lists.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr engine::Color3 kOrange{243, 151, 0};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kBlue{64, 156, 255};  // a blue that reads on the dark rows
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr int kFont = 36;
// One key serves both the check before the price dialog and the request itself, so both look at
// the same pending purchase.
constexpr const char* kBuyKey = "buy_sttb_rob_times";

std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

// Anchored at the left edge, so x stays put when the text changes length; upShiZhe measures from
// that edge.
engine::Label* leftLabel(const std::string& s, engine::Color3 colour) {
    engine::Label* label = getText(s, colour, kFont);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

// Any envoy value without a colour of its own falls through to white.
engine::Color3 envoyColour(int envoy) {
    if (envoy == 6) return kBlue;
    if (envoy == escort::kTopEnvoy) return kYellow;
    return kWhite;
}
}  // namespace

// The sequence id fits in 8 bits, so multiplying by 256 gives each pair its own number: player
// 1000 with sequence 3 gives 256003, and player 1001 starts at 256256. The id is widened to 64
// bits first, because a large 32-bit id would overflow in the product.
std::string robKey(const Dictionary* row) {
    return rowKey("rob", static_cast<std::int64_t>(row->u32("st_player_id")) * 256 + row->u8("sequence_id"));
}

// --- the row ---------------------------------------------------------------------------------

bool InterceptCell::init() {
    // The base builds the title and the countdown label, so it must run before they are moved
    // below.
    if (!HuSongCell::init()) return false;
    setContentSize(InterceptEnemyList::kRowSize);
    if (engine::Label* title = getCellTitel()) title->setPosition(17, 108);
    envoy_ = leftLabel("", kWhite);
    envoy_->setPosition(17, 60);
    addChild(envoy_, 1);
    if (engine::Label* time = gettiemtext()) time->setPosition(time->position().x, 60);
    // The y of 87 is half the row height of 174.
    button_ =
        createButn("拦截", look::kFreeButton, kInterceptTag, {644, 87}, ButtonHandler(this, &InterceptCell::action),
                   look::kButtonCaps, {118, 86}, look::kWhiteTitle, kFont);
    // Failing here means every cell that create returns has a button, which is why later uses of
    // button_ don't test it.
    if (!button_) return false;
    button_->setTouchPriority(touch_priority::kButton);
    addChild(button_, 1);
    return true;
}

// Cells are recycled between header and escort rows, so each property is set in both cases. The
// header's title sits at mid-height, 87, and an escort's at 126 to leave room for the envoy line
// at 60.
void InterceptCell::isFirstCell(bool first, const std::string& title) {
    button_->setVisible(!first);
    if (engine::Label* time = gettiemtext()) time->setVisible(!first);
    envoy_->setVisible(!first);
    if (engine::Label* label = getCellTitel()) {
        label->setPosition(17, first ? 87 : 126);
        label->setString(title);
    }
}

// Puts the countdown 10 to the right of the envoy's name. The name is set first because its new
// width is measured: with the title at x 17 and a name 120 wide, the time goes to 147.
void InterceptCell::upShiZhe(const std::string& name) {
    envoy_->setString(name);
    engine::Label* title = getCellTitel();
    if (engine::Label* time = gettiemtext())
        time->setPosition((title ? title->position().x : 17) + envoy_->contentSize().width + 10, time->position().y);
}

void InterceptCell::action(engine::Object*) {
    // A press that belongs to a scroll of the list must not start a robbery.
    if (listWasDragged(this)) return;
    if (CCTableCellBasicDelegate* delegate = getActionDelegate()) delegate->cellActionL(kInterceptTag, getData());
}

// --- the list --------------------------------------------------------------------------------

bool InterceptEnemyList::init() {
    if (!TableLayer::init()) return false;
    const engine::Size visible = engine::Director::shared().visibleSize();
    // The scene places the list at y 214, so the 328 taken off leaves 114 free above it: a visible
    // height of 960 gives a list of 632, ending at 846.
    setContentSize({visible.width, visible.height - 328});
    setAnchorPoint({0, 0});
    return true;
}

engine::TableView* InterceptEnemyList::initTableView() { return TableLayer::initTableView(); }

// The header is an element of the array and is counted with the escorts; before the first reply
// there is no array and the table is empty.
std::size_t InterceptEnemyList::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* rows = getData();
    return rows ? rows->size() : 0;
}

// The wall clock is read at every call, so a cell filled late or refilled after scrolling starts
// from the time left now.
int InterceptEnemyList::getShengyu(int arrival) const {
    UserinfoModel* model = UserinfoModel::getInstanceModel();
    return static_cast<int>(escort::secondsLeft(arrival, model->getlocal_time(), model->getserver_time(),
                                                engine::Clock::shared().wallSeconds()));
}

// Reuses a dequeued cell where there is one, so whatever an earlier row left behind has to be
// overwritten. The delegate is set once, at creation.
engine::TableViewCell* InterceptEnemyList::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<InterceptCell*>(table->dequeueCell());
    if (!cell) {
        cell = InterceptCell::create();
        if (!cell) return nullptr;
        cell->setActionDelegate(this);
    }
    engine::Array* rows = getData();
    auto* row = rows && index < rows->size() ? dynamic_cast<Dictionary*>(rows->at(index)) : nullptr;
    // Set even when null, so that a recycled cell drops its old row; buttonOf compares this
    // pointer and the button press sends it on.
    cell->setData(row);
    if (!row) return cell;
    engine::Label* title = cell->getCellTitel();
    if (index == 0) {
        // The recycled cell may still be counting down for an escort.
        cell->stopTimer();
        cell->isFirstCell(true, row->text("nickname"));
        if (title) title->setColor(kGreen);
        return cell;
    }
    if (title) title->setColor(kWhite);
    const int envoy = escort::envoyOf(row, "can_protectioin");
    const int kind = row->u8("is_deeds_so") == 1 ? escort::kDeedsKind : escort::kPlainKind;
    // Must come before the title is set, since it overwrites the title with the empty string
    // passed here.
    cell->isFirstCell(false, "");
    if (title) title->setString("[" + row->text("nickname") + "]  " + row->text("server_name"));
    cell->upShiZhe(getShizeName(envoy, kind));
    cell->getshizhe()->setColor(envoyColour(envoy));
    // Ends the countdown of the row this cell showed before.
    cell->stopTimer();
    cell->startTimer(getShengyu(row->i32("arrival_time")));
    // A robbery of this row that is still out keeps its button off.
    cell->button()->setEnabled(!requestIsOut(robKey(row)));
    return cell;
}

// The cell reports to the list, and the list passes tag and row on to the scene, which ignores the
// layer tag 0.
void InterceptEnemyList::cellActionL(int tag, engine::Object* data) {
    if (LayerActionDelegate* delegate = getLayerDelegate()) delegate->layerActionDelegate(0, tag, data);
}

// Matches by pointer, not by content, so a row from a replaced list finds no button, nor does one
// scrolled off screen.
engine::ControlButton* InterceptEnemyList::buttonOf(const Dictionary* row) const {
    engine::TableView* table = getTable();
    if (!table || !row) return nullptr;
    for (engine::TableViewCell* cell : table->visibleCells())
        if (auto* own = dynamic_cast<InterceptCell*>(cell); own && own->getData() == row) return own->button();
    return nullptr;
}

// The data goes in first because the reload reads it through getData.
void InterceptEnemyList::setList(engine::Array* rows) {
    setData(rows);
    tableReload();
}

// --- the scene -------------------------------------------------------------------------------

bool InterceptEnemyScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    price_ = escort::kRobTimesPrice;
    creatLanjieUI();
    return true;
}

std::string InterceptEnemyScene::getTitel() { return language_->getString("HSQJ_titel"); }

void InterceptEnemyScene::creatLanjieUI() {
    // The shade lies under the strip's children, so that its opacity does not dim them.
    auto* strip = engine::Node::create();
    strip->setContentSize({720, 124});
    strip->setAnchorPoint({0, 0});
    // From y 90 and 124 high, the strip ends at 214, exactly where initView puts the list.
    strip->setPosition(0, 90);
    addChild(strip, 1);
    strip->addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), 720, 124));
    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setPosition(360, 123);
        strip->addChild(line);
    }
    countText_ = leftLabel("", kOrange);
    countText_->setPosition(17, 62);
    strip->addChild(countText_);
    buy_ = createButn(text("HSQJ_gou_mai_chi_shu"), "btn_buy.png", kBuyTag, {602, 62},
                      ButtonHandler(this, &InterceptEnemyScene::action), look::kButtonCaps, {200, 86},
                      look::kWhiteTitle, kFont);
    if (buy_) strip->addChild(buy_, 1);
}

// The list is created here and not in init, so the reply handlers test list_ before using it.
void InterceptEnemyScene::initView() {
    HasBottomBaeScene::initView();
    list_ = InterceptEnemyList::create();
    if (!list_) return;
    list_->setPosition(0, 214);
    // Has to precede getTable below, which hands the finished table to the drag watch.
    list_->initTableView();
    list_->setLayerDelegate(this);
    addChild(list_, 1);
    if (engine::TableView* table = list_->getTable()) DragWatch::watch(table);
}

void InterceptEnemyScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, notice::kRecentRobbers, &InterceptEnemyScene::get_sttb_recent_rob_player);
    engine::observe(this, notice::kScriptureRob, &InterceptEnemyScene::st_take_bible_rob);
    engine::observe(this, "buy_sttb_rob_times", &InterceptEnemyScene::buy_sttb_rob_times);
}

void InterceptEnemyScene::loadSceneData() { Module_St_mobile::getInstance()->sendGet_sttb_recent_rob_player_new(); }

void InterceptEnemyScene::upinterceptTimes(int times) {
    if (countText_) countText_->setString(text("HSQJ_jin_ri_ke_lianjie") + std::to_string(times) + text("dan_ge_chi"));
}

void InterceptEnemyScene::get_sttb_recent_rob_player(Dictionary* reply) {
    if (!reply) return;
    robCount_ = reply->u16("remain_rob_count");
    engine::Array* rows = engine::Array::create();
    for (Dictionary* escortRow : reply->list("st_player_id_list")) rows->add(escortRow);
    auto* header = Dictionary::create();
    // The text is chosen before the header is inserted, while the size still counts escorts alone:
    // 0 escorts gives the HSQJ_mei_you_chou_ren text.
    header->set("nickname", engine::box(text(rows->size() > 0 ? "HSQJ_you_chou_ren" : "HSQJ_mei_you_chou_ren")));
    // tableCellAtIndex treats index 0 as the header, so it is added even to an empty list.
    rows->insert(0, header);
    rows_ = rows;
    if (list_) list_->setList(rows);
    upinterceptTimes(robCount_);
}

void InterceptEnemyScene::layerActionDelegate(int, int tag, engine::Object* object) {
    auto* row = dynamic_cast<Dictionary*>(object);
    if (tag != InterceptCell::kInterceptTag || !row) return;
    // With no robberies left the player gets the message and nothing is sent.
    if (robCount_ <= 0) {
        showMessage(language_->getString("HSQJ_da_jie_chi_shu_end"));
        return;
    }
    // The request's callback holds its own reference, so the row outlives a list replaced in the
    // meantime.
    engine::Ref<Dictionary> keep(row);
    // The row's button stays off while its robbery is out.
    oneRequest(
        list_ ? list_->buttonOf(row) : nullptr,
        [keep] {
            Module_St_mobile::getInstance()->sendSt_take_bible_rob_new(
                engine::CocoData<int>::create(static_cast<int>(keep->u32("st_player_id"))),
                engine::CocoData<unsigned char>::create(static_cast<unsigned char>(keep->u8("sequence_id"))));
        },
        robKey(row));
}

// No separate result field is read: an empty gains text counts as a defeat, which shows its
// message and returns before the reload.
void InterceptEnemyScene::st_take_bible_rob(Dictionary* reply) {
    if (!reply) return;
    // The count is the server's after a defeat too.
    robCount_ = reply->u16("remain_rob_count");
    upinterceptTimes(robCount_);
    const std::string gains = escort::gainsText(reply->u32("rob_coin"), reply->u16("rob_fame"),
                                                reply->u16("rob_st_exp"), [](const char* key) { return text(key); });
    if (gains.empty()) {
        showMessage(language_->getString("HSQJ_xianjie_ZHAN_BAI"));
        return;
    }
    showMessage(gains);
    // The rows themselves are unchanged; the reload refills the cells on screen, so their
    // countdowns and button states are worked out afresh.
    if (list_) list_->tableReload();
}

// While a purchase is pending the price dialog does not open again. Otherwise the request goes out
// from the dialog's callback, not from the press itself.
void InterceptEnemyScene::action(engine::Object*) {
    if (requestIsOut(kBuyKey)) return;
    showSpendMesg(
        price_,
        [this](engine::Object*) {
            oneRequest(
                buy_, [] { Module_St_mobile::getInstance()->sendBuy_sttb_rob_times(); }, kBuyKey);
        },
        nullptr);
}

// The reply carries the new total, which replaces the count instead of being added to it, so
// handling it twice does no harm.
void InterceptEnemyScene::buy_sttb_rob_times(Dictionary* reply) {
    if (!reply) return;
    // Its processor has booked the confirmed spend; the server's ingots follow.
    robCount_ = reply->u16("remain_rob_count");
    upinterceptTimes(robCount_);
    Module_Mobile::getInstance()->sendGet_player_ingot();
}
