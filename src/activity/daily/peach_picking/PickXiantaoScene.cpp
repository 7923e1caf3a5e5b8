/*
 * Runs the peach list and the panel under it from two replies: peach_info() takes the peaches left
 * and rebuilds the rows, player_get_peach_info() takes the panel's two counts. Between replies the
 * scene moves its own counts on after a successful pick or summon and asks for the panel's counts
 * again. A row is a dictionary with skill and isget, from which tableCellAtIndex() draws the cell.
 * peachesLeft_ also decides whether the summon button shows, so the reply handlers finish with
 * upZhaoHuanButn().
 */
#include "activity/daily/peach_picking/PickXiantaoScene.h"

#include "activity/daily/peach_picking/PeachRules.h"
#include "activity/daily/peach_picking/PickXiantaoCell.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"

using engine::Dictionary;

namespace {
constexpr const char* kPeachTemplate = "peach";
/// The key of a row's pick while it is out.
constexpr const char* kPickKey = "peach";
constexpr int kPanelZ = 1;

// A null row, or one that isn't a dictionary, counts as unpicked.
bool isPicked(engine::Object* row) {
    auto* dict = dynamic_cast<Dictionary*>(row);
    return dict && dict->number("isget") != 0;
}
}  // namespace

bool PickXiantaoScene::init() {
    if (!TableViewScene::init()) return false;
    // An empty dictionary that isn't among the rows, so before a tap the search in
    // getpeach_infoSuccess() finds no pressed row.
    selected_ = Dictionary::create();
    peachesLeft_ = 0;
    hideTopButn(UI_NODE_HOME);
    setTitel(language_->getString("zahi_xian_tao_titel"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (engine::TableView* table = getTable()) {
        // The list gets the height left between the top bar and the panel, and starts at the
        // panel's upper edge so the two don't overlap.
        table->setViewSize(
            engine::Size(720, static_cast<float>(static_cast<int>(visible.height - kBarHeight - kBottomBarHeight -
                                                                  PickXiantaoBottom::kSize.height))));
        table->setPosition(0, kBottomBarHeight + PickXiantaoBottom::kSize.height);
    }
    bottom_ = PickXiantaoBottom::create();
    bottom_->setPosition(0, kBottomBarHeight);
    bottom_->setDelegate(this);
    addChild(bottom_, kPanelZ);
    return true;
}

void PickXiantaoScene::addAllNotification() {
    TableViewScene::addAllNotification();
    engine::observe(this, "player_get_peach_info", &PickXiantaoScene::player_get_peach_info);
    engine::observe(this, "peach_info", &PickXiantaoScene::peach_info);
    engine::observe(this, "getpeach_infoSuccess", &PickXiantaoScene::getpeach_infoSuccess);
    engine::observe(this, "buy_monkeysSuccess", &PickXiantaoScene::buy_monkeysSuccess);
}

void PickXiantaoScene::loadSceneData() {
    // The peach reply leads to upList(), which reads this template for the experience.
    whenTemplatesStored({kPeachTemplate}, [this] { askPeaches(); });
}

void PickXiantaoScene::askPeaches() {
    Module_Mobile* mobile = Module_Mobile::getInstance();
    mobile->sendPlayer_get_peach_info();
    mobile->sendPeach_info();
}

// --- the answers --------------------------------------------------------------------------

void PickXiantaoScene::player_get_peach_info(Dictionary* reply) {
    if (!reply) return;
    deployed_ = reply->u8("player_count");
    monkeys_ = reply->u8("have_monkey_num");
    bottom_->upRengShu(deployed_, monkeys_);
    upZhaoHuanButn();
}

void PickXiantaoScene::peach_info(Dictionary* reply) {
    if (!reply) return;
    peachesLeft_ = reply->u8("peach_num");
    bottom_->upTaoshuLeve(userModel_->getPeach_lv());
    upList();
    upZhaoHuanButn();
}

void PickXiantaoScene::upList() {
    TemplateData* peaches = storedTemplate(kPeachTemplate);
    static const Json::Value none;
    const long long experience =
        peach::experiencePerPeach(peaches ? peaches->getJson() : none, userModel_->getPeach_lv());
    auto* rows = engine::Array::create();
    // The rows are rebuilt from the count alone: 3 left marks rows 0 and 1, whichever rows were
    // marked before.
    for (bool picked : peach::pickedPeaches(peachesLeft_)) {
        auto* row = Dictionary::create();
        row->set("skill", engine::CocoData<long long>::create(experience));
        row->set("isget", engine::CocoData<bool>::create(picked));
        rows->add(row);
    }
    setData(rows);
    tableReload();
}

void PickXiantaoScene::getpeach_infoSuccess(Dictionary*) {
    // Lowered here because the request below asks for the panel's counts, while peachesLeft_ is
    // set from the other reply, in peach_info().
    peachesLeft_ = std::max(0, peachesLeft_ - 1);
    Module_Mobile::getInstance()->sendPlayer_get_peach_info();
    // Two quick taps on one row answer for two peaches: the second marks the next one.
    engine::Array* rows = getData();
    // Rows are matched by address, so a list rebuilt since the tap gives -1, and rowToMark() then
    // takes the first unpicked row.
    int pressed = -1;
    if (rows) {
        for (std::size_t i = 0; i < rows->size(); ++i)
            if (rows->at(i) == selected_.get()) pressed = static_cast<int>(i);
    }
    const int marked = peach::rowToMark(pickedRows(), pressed);
    if (rows && marked >= 0) {
        if (auto* row = dynamic_cast<Dictionary*>(rows->at(static_cast<std::size_t>(marked))))
            row->set("isget", engine::CocoData<bool>::create(true));
    }
    tableReload();
    upZhaoHuanButn();
}

void PickXiantaoScene::buy_monkeysSuccess(Dictionary*) {
    // Shown at once; the reply to the request below then overwrites both counts.
    ++monkeys_;
    bottom_->upRengShu(deployed_, monkeys_);
    Module_Mobile::getInstance()->sendPlayer_get_peach_info();
    upZhaoHuanButn();
}

void PickXiantaoScene::upZhaoHuanButn() {
    if (engine::ControlButton* summon = bottom_->getZhaoHuan()) summon->setVisible(peach::showsSummon(peachesLeft_));
}

std::vector<bool> PickXiantaoScene::pickedRows() const {
    std::vector<bool> picked;
    if (engine::Array* rows = getData())
        for (engine::Object* row : *rows) picked.push_back(isPicked(row));
    return picked;
}

// --- the rows and the buttons -------------------------------------------------------------

std::size_t PickXiantaoScene::numberOfCellsInTableView(engine::TableView*) { return getData() ? getData()->size() : 0; }

engine::TableViewCell* PickXiantaoScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<PickXiantaoCell*>(table->dequeueCell());
    if (!cell) {
        cell = PickXiantaoCell::create();
        if (!cell) return nullptr;
    }
    // Cells are reused, so texts, visibility and enabled state are set afresh below, or a row
    // would keep those of the one shown before.
    cell->setActionDelegate(this);
    auto* row = getData() ? dynamic_cast<Dictionary*>(getData()->at(index)) : nullptr;
    cell->setData(row);
    const bool picked = isPicked(row);
    cell->upData(static_cast<int>(index) + 1,
                 peach::experienceLine(language_->getString("user_experience"), row ? row->number("skill") : 0));
    cell->getlingqu()->setVisible(picked);
    cell->getbtn_118()->setVisible(!picked);
    // The key is the same one cellActionL() passes to oneRequest(), so a row redrawn while its
    // pick is out gets a disabled button.
    cell->getbtn_118()->setEnabled(!requestIsOut(rowKey(kPickKey, static_cast<std::int64_t>(index))));
    return cell;
}

void PickXiantaoScene::cellActionL(int, engine::Object* data) {
    auto* row = dynamic_cast<Dictionary*>(data);
    engine::Array* rows = getData();
    if (!row || !rows) return;
    std::int64_t index = 0;
    // Turns the row back into its index, which finds the cell and forms the request key.
    for (std::size_t i = 0; i < rows->size(); ++i)
        if (rows->at(i) == row) index = static_cast<std::int64_t>(i);
    setNowXiantao(row);
    engine::TableView* table = getTable();
    auto* cell = table ? dynamic_cast<PickXiantaoCell*>(table->cellAtIndex(static_cast<std::size_t>(index))) : nullptr;
    // sendGet_peach() takes no row, so getpeach_infoSuccess() has to work out which one to mark.
    // Without a cell the button is null, and the pick still goes to oneRequest() under its row
    // key.
    oneRequest(
        cell ? cell->getbtn_118() : nullptr, [] { Module_Mobile::getInstance()->sendGet_peach(); },
        rowKey(kPickKey, index));
}

void PickXiantaoScene::pickXiantaoBottom() {
    // Uses the same amount as the panel's spend line. The purchase is sent from the callback, and
    // its result 6 leads to buy_monkeysSuccess().
    showSpendMesg(
        peach::kSummonIngots, [](engine::Object*) { Module_Mobile::getInstance()->sendBuy_monkeys(); }, nullptr);
}
