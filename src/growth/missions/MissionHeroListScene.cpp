/*
 * Fills the hero mission table in two server round trips and keeps it in step with sweeps and
 * resets. getTableData builds the towns from the template and sends their ids; the swept list's
 * answer cuts each town to its unswept missions and parks the rows in pendingRows_; the buy
 * information's answer then puts them in the table. gropList_ holds the town records and
 * gropCellList_ holds each town's full missions at the same position, so that a reset or a stopped
 * sweep can bring back what was cut.
 */
#include "growth/missions/MissionHeroListScene.h"

#include <limits>

#include "engine/core/Notifications.h"
#include "growth/missions/MissionHeroPageScene.h"
#include "growth/missions/MissionHreoCell.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/Lists.h"

using engine::Array;
using engine::Dictionary;

namespace {

// Null stands both for no town and for a value that is not an array, so callers need only one
// test.
Array* cellData(Dictionary* town) { return town ? dynamic_cast<Array*>(town->get("cell_data")) : nullptr; }

/// Whether a row is a town's end row (the one with its sweep or reset button).
bool isEndRow(engine::Object* row) {
    auto* record = dynamic_cast<Dictionary*>(row);
    return record && record->i32("data_type") == MissionCell::kEndRow;
}

// Looks at the first row only, because end rows are put in at position 0. heroMissionList uses
// this to keep a second answer from adding a second end row.
bool hasEndItemInList(Array* rows) { return rows && !rows->empty() && isEndRow(rows->at(0)); }

// The position goes in as group_id; fillCell and cellActionL use it to find the town in the
// table's data.
Dictionary* endRow(int position) {
    auto* row = Dictionary::create();
    row->set("group_id", engine::boxInt(position));
    row->set("data_type", engine::boxInt(MissionCell::kEndRow));
    row->set("cell_titel", engine::box(""));
    return row;
}

// Copies the list but not the rows: both arrays hold the same row objects. A row added to one
// array does not show up in the other. A null source gives an empty array.
Array* copyOf(Array* from) {
    auto* to = Array::create();
    if (from) {
        for (engine::Object* o : *from) to->add(o);
    }
    return to;
}

// Boxed as a bool and read back as number("hasDone") != 0. Records from townRecords have no such
// field until this is called.
void setDone(Dictionary* town, bool done) { town->set("hasDone", engine::CocoData<bool>::create(done)); }

/// A list request field: the ids as a list keyed "0", "1", … of boxes of the field's width.
template <class Box>
engine::CocoData<Dictionary*>* array2Dict(Array* ids) {
    // Ids must fit the box type, because the cast narrows them: the swept list request uses int,
    // the buy information request short. An entry that is no integer goes out as 0, and a null
    // list as an empty one.
    auto* boxes = Array::create();
    if (ids) {
        for (engine::Object* o : *ids)
            boxes->add(engine::CocoData<Box>::create(static_cast<Box>(engine::integerOf(o).value_or(0))));
    }
    return engine::CocoData<Dictionary*>::create(arrayList2DictList(boxes));
}

}  // namespace

bool MissionHeroListScene::init() {
    if (!MissionListScene::init()) return false;
    // The base init has just put the hero list's name on this button. From here the button leads
    // back, so it gets the normal list's name.
    setRightTitel(language_->getString("fu_ben_normal_titel"));
    // The lists start empty rather than null, so an answer that arrives before getTableData finds
    // an empty gropList_ and stops there.
    setGropList(Array::create());
    setGropCellList(Array::create());
    setTomnIdList(Array::create());
    setBuy_hero_challenge_info_list(Array::create());
    firstEntry_ = true;
    return true;
}

std::string MissionHeroListScene::getTitel() { return language_->getString("fu_ben_hero_titel"); }

int MissionHeroListScene::getLock() { return userModel_->getPlayer_hero_mission_practise_lock(); }

// The exact opposite of the base class's test with the same mark, so a mission name passes in one
// of the two lists and not in the other.
bool MissionHeroListScene::isShowItem(const std::string& missionName) {
    return missions::isElite(missionName, language_->getString("fu_ben_jing_ying"));
}

void MissionHeroListScene::rightAction(engine::Object*) { popSence(true); }

// --- entering and leaving ---------------------------------------------------------------------

void MissionHeroListScene::addAllNotification() {
    MissionListScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    centre.observe(this, "player_hero_mission_practise_lock",
                   [this](engine::Object*) { player_hero_mission_practise_lock(); });
    engine::observe(this, "heroMissionList", &MissionHeroListScene::heroMissionList);
    engine::observe(this, "get_buy_hero_challenge_info", &MissionHeroListScene::get_buy_hero_challenge_info);
    engine::observe(this, "buy_hero_challenge", &MissionHeroListScene::buy_hero_challenge);
}

void MissionHeroListScene::onEnter() {
    MissionListScene::onEnter();
    if (firstEntry_) return;
    // Back from a hero sweep: the server says again what is swept.
    setNowGrop(nullptr);
    // getTableData makes new town records. The remembered town is dropped first, since an old
    // record is no longer in gropList_ and gropIndex would give -1 for it.
    getTableData();
    Module_Mobile::getInstance()->sendGet_player_grid_info();
    Module_Mobile::getInstance()->sendHero_quickly();
}

void MissionHeroListScene::onExit() {
    MissionListScene::onExit();
    // Cleared on leaving, not on entering, so the flag still holds during the whole first onEnter
    // and the requests there are not sent on top of the first load.
    firstEntry_ = false;
}

void MissionHeroListScene::loadSceneData() {
    // townRecords gives no towns without the stored template, so the build waits for it.
    whenTemplatesStored({kTownTemplate}, [this] { buildOrAskLock(); });
}

void MissionHeroListScene::buildOrAskLock() {
    // Without a hero lock nothing shows: the server's lock comes first, and its answer rebuilds.
    if (getLock() == 0) Module_Mobile::getInstance()->sendGet_hero_max_lock();
    else getTableData();
}

// A lock that changes while the list is open also comes through here, and starts the whole build
// and both requests again.
void MissionHeroListScene::player_hero_mission_practise_lock() { getTableData(); }

// --- the towns ------------------------------------------------------------------------------

void MissionHeroListScene::getTableData() {
    Array* towns = townRecords();
    auto* cells = Array::create();
    auto* ids = Array::create();
    for (engine::Object* o : *towns) {
        auto* town = dynamic_cast<Dictionary*>(o);
        // townRecords boxes the id as unsigned. It is boxed again as int here, and the same box
        // then goes into the id list.
        town->set("town_id", engine::boxInt(town->i32("town_id")));
        setDone(town, false);
        // Copied before heroMissionList cuts the town's own list, so this copy keeps every mission
        // of the town.
        cells->add(copyOf(cellData(town)));
        ids->add(town->get("town_id"));
    }
    setGropList(towns);
    setGropCellList(cells);
    setTomnIdList(ids);
    // Rows still waiting belong to the former town records. Without this a late buy information
    // answer would put them in the table.
    pendingRows_ = nullptr;
    // With no towns heroMissionList would return at once, so the empty table has to be shown here
    // and no request is sent.
    if (towns->empty()) {
        setData(Array::create());
        tableReload();
        isShowNoInfo(nullptr);
        return;
    }
    // The table's data is not replaced yet: getData() gives the former rows until the buy
    // information arrives.
    Module_Mobile::getInstance()->sendGet_hero_mission_list(array2Dict<int>(ids));
}

void MissionHeroListScene::heroMissionList(Dictionary* reply) {
    if (!reply || gropList_->empty()) return;
    std::vector<std::int64_t> listIds;
    // Same order as gropList_, so pairs[i] below belongs to the town at position i.
    for (engine::Object* o : *tomnIdList_) listIds.push_back(engine::integerOf(o).value_or(0));
    const std::vector<Dictionary*> replyTowns = reply->list("town_mission_list");
    std::vector<std::int64_t> replyIds;
    // A town the reply does not describe pairs with none of ours.
    for (Dictionary* town : replyTowns)
        replyIds.push_back(town ? town->number("town_id") : std::numeric_limits<std::int64_t>::min());
    const std::vector<int> pairs = missions::pairSweptTowns(listIds, replyIds);

    auto* rows = Array::create();
    for (std::size_t i = 0; i < gropList_->size(); ++i) {
        auto* town = gropList_->atAs<Dictionary>(i);
        Array* full = gropCellList_->atAs<Array>(i);
        if (!town || !full) continue;
        // Stays empty when the reply has no partner for this town (a negative pair). All of its
        // missions then count as not swept.
        std::vector<std::int64_t> swept;
        if (pairs[i] >= 0) {
            for (Dictionary* mission : replyTowns[static_cast<std::size_t>(pairs[i])]->list("mission_list"))
                swept.push_back(mission ? mission->number("mission_id") : -1);
        }
        std::vector<std::int64_t> missionIds;
        std::vector<Dictionary*> missionRows;
        for (engine::Object* o : *full) {
            // The full list already has its end row if an earlier answer passed through here; it
            // must not be taken for a mission.
            if (isEndRow(o)) continue;
            auto* mission = dynamic_cast<Dictionary*>(o);
            missionIds.push_back(mission ? mission->number("mission_id") : 0);
            missionRows.push_back(mission);
        }
        // The result holds positions in missionRows, not mission ids. With missions 11, 12 and 13
        // and only 12 swept, positions 0 and 2 remain, and the town's rows become the end row, 11
        // and 13.
        const std::vector<int> left = missions::getNotSwept(missionIds, swept);
        setDone(town, left.empty());
        auto* shown = Array::create();
        // The end row goes in first; start() relies on finding it at position 0. getTableData
        // fills both lists for each town, so position i also finds the town in the finished rows.
        shown->add(endRow(static_cast<int>(i)));
        for (int index : left) shown->add(missionRows[static_cast<std::size_t>(index)]);
        town->set("cell_data", shown);
        // Added after the missions were collected, so that a reset or stop() brings the town back
        // together with its end row.
        if (!hasEndItemInList(full)) full->insert(0, endRow(static_cast<int>(i)));
        rows->add(town);
    }
    // Held back because the reset button of an end row takes its look from the buy records, which
    // are only asked for now.
    pendingRows_ = rows;
    Array* townIds = tomnIdList_;
    Module_Mobile::getInstance()->sendGet_buy_hero_challenge_info(array2Dict<short>(townIds));
}

void MissionHeroListScene::get_buy_hero_challenge_info(Dictionary* reply) {
    if (!reply) return;
    auto* records = Array::create();
    for (Dictionary* record : reply->list("buy_hero_challenge_info_list")) {
        if (record) records->add(record);
    }
    // Stored before the reload, since fillCell reads these records through getBuySpendData.
    setBuy_hero_challenge_info_list(records);
    // An answer with no rows waiting only refreshes the buy records and redraws the table.
    if (pendingRows_) {
        setData(pendingRows_);
        pendingRows_ = nullptr;
    }
    tableReload();
    isShowNoInfo(nullptr);
}

Dictionary* MissionHeroListScene::getBuySpendData(Dictionary* town) const {
    if (!town || !buyInfoList_) return nullptr;
    for (engine::Object* o : *buyInfoList_) {
        auto* record = dynamic_cast<Dictionary*>(o);
        // Ids are compared by missions::sameBuyTown, not by plain equality as in townById. The
        // first matching record wins.
        if (record && missions::sameBuyTown(record->number("town_id"), town->number("town_id"))) return record;
    }
    return nullptr;
}

// Compares the record objects, not their ids, so a record from before a rebuild gives -1, as does
// null.
int MissionHeroListScene::gropIndex(Dictionary* town) const {
    for (std::size_t i = 0; town && i < gropList_->size(); ++i) {
        if (gropList_->at(i) == town) return static_cast<int>(i);
    }
    return -1;
}

// Searches by id, so it still finds a town after getTableData has replaced the records.
Dictionary* MissionHeroListScene::townById(std::int64_t townId) const {
    for (engine::Object* o : *gropList_) {
        auto* town = dynamic_cast<Dictionary*>(o);
        if (town && town->number("town_id") == townId) return town;
    }
    return nullptr;
}

// Null for a town outside the list; callers then leave its rows as they are.
Array* MissionHeroListScene::fullMissions(Dictionary* town) const {
    const int index = gropIndex(town);
    return index >= 0 ? gropCellList_->atAs<Array>(static_cast<std::size_t>(index)) : nullptr;
}

// --- the rows -------------------------------------------------------------------------------

MissionCell* MissionHeroListScene::makeCell() { return MissionHreoCell::create(); }

void MissionHeroListScene::fillCell(MissionCell* cell, Dictionary* record, std::size_t index) {
    MissionListScene::fillCell(cell, record, index);
    auto* hero = dynamic_cast<MissionHreoCell*>(cell);
    if (!hero) return;
    // Cells are reused as the table scrolls. All three extras go off first, even for a missing
    // record, or a former end row's button would stay on a mission row.
    hero->hasdone(false);
    hero->isEndItem(false);
    hero->isShowChongzhi(false);
    if (!record) return;
    switch (record->i32("data_type")) {
        case MissionCell::kTownRow: hero->hasdone(record->number("hasDone") != 0); break;
        case MissionCell::kEndRow: {
            Array* towns = getData();
            auto* town = towns ? towns->atAs<Dictionary>(static_cast<std::size_t>(record->i32("group_id"))) : nullptr;
            const bool done = town && town->number("hasDone") != 0;
            Dictionary* buy = getBuySpendData(town);
            // A town without a buy record gets a reset button that is switched off, just like one
            // with no resets left.
            hero->setResetLive(buy && buy->u8("remain_hero_challenge_buy_times") != 0);
            // One flag drives both buttons, so an end row shows either the reset or the sweep
            // button, never both.
            hero->isShowChongzhi(done);
            hero->isEndItem(!done);
            break;
        }
        default: break;
    }
}

// --- the buttons ----------------------------------------------------------------------------

void MissionHeroListScene::cellActionL(int tag, engine::Object* data) {
    auto* record = dynamic_cast<Dictionary*>(data);
    Array* towns = getData();
    if (!record || !towns) return;
    auto* town = towns->atAs<Dictionary>(static_cast<std::size_t>(record->i32("group_id")));
    if (!town) return;
    // Remembered before the page opens: start() and stop() come from the page without naming a
    // town and act on this one.
    setNowGrop(town);
    if (tag == MissionHreoCell::kHeroSweep) {
        auto* page = MissionHeroPageScene::create();
        if (!page) return;
        page->setMissionPageDelegate(this);
        page->setItem(town);
        pushSenc(page, true);
    } else if (tag == MissionHreoCell::kReset) {
        Dictionary* buy = getBuySpendData(town);
        if (!buy) return;
        if (buy->u8("remain_hero_challenge_buy_times") == 0) {
            showMessage(language_->getString("message_content_gou_mai_ci_shu_bu_gou"));
            return;
        }
        // The callback keeps the id rather than the record, because a rebuild may replace the
        // records while the question is open.
        const std::int64_t townId = town->number("town_id");
        showSpendMesg(
            buy->u16("hero_challenge_buy_price"),
            [this, townId](engine::Object*) {
                // Set only once the player confirms, so a declined question leaves nothing for
                // buy_hero_challenge to act on.
                resetTown_ = townId;
                Module_Mobile::getInstance()->sendBuy_hero_challenge(
                    engine::CocoData<short>::create(static_cast<short>(townId)));
            },
            engine::boxInt(static_cast<int>(townId)));
    }
}

void MissionHeroListScene::buy_hero_challenge(Dictionary* reply) {
    // The town the reset was sent for, whatever the player tapped since.
    if (!reply || !resetTown_) return;
    Dictionary* town = townById(*resetTown_);
    // Cleared before the work, so a second answer without a new reset changes nothing.
    resetTown_.reset();
    if (!town) return;
    // A copy again, so the town's shown list and the full list stay separate arrays.
    if (Array* full = fullMissions(town)) town->set("cell_data", copyOf(full));
    setDone(town, false);
    // The record is changed in place; the reload below then draws the reset button from the new
    // count.
    if (Dictionary* buy = getBuySpendData(town)) {
        buy->set("remain_hero_challenge_buy_times",
                 engine::CCUChar::create(reply->u8("remain_hero_challenge_buy_times")));
        buy->set("hero_challenge_buy_price", engine::boxInt(reply->u16("hero_challenge_buy_price")));
    }
    tableReload();
}

void MissionHeroListScene::start() {
    Dictionary* town = nowGrop_;
    Array* shown = cellData(town);
    if (!town || !shown) return;
    // Only the end row stays. The sweep page holds this same town record, so another start from it
    // finds no mission rows left to sweep.
    auto* endOnly = Array::create();
    if (!shown->empty()) endOnly->add(shown->at(0));
    town->set("cell_data", endOnly);
    // Makes fillCell show the reset button in place of the sweep button.
    setDone(town, true);
    tableReload();
}

void MissionHeroListScene::stop() {
    Dictionary* town = nowGrop_;
    if (!town) return;
    // Brings back the full list, not just the rows start() removed. The next return to this scene
    // asks the server again which missions are swept.
    if (Array* full = fullMissions(town)) town->set("cell_data", copyOf(full));
    setDone(town, false);
    tableReload();
}
