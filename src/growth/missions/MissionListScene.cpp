/*
 * Shows the towns as a table in which a tap opens one town to its missions and closes the others.
 * townRecords turns the template into records, getTableData makes them the table's data, and the
 * table callbacks work out each row from them. Which town is open is kept in the records'
 * group_state, so a rebuild closes them all. The hero list builds on this class and replaces steps
 * such as getLock, isShowItem, makeCell and fillCell.
 */
#include "growth/missions/MissionListScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "growth/missions/MissionCell.h"
#include "growth/missions/MissionHeroListScene.h"
#include "growth/missions/MissionPageScene.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/util/TextFormat.h"

using engine::Array;
using engine::Dictionary;

namespace {

constexpr float kRightButtonX = 608;
constexpr engine::Size kRightButtonSize(190, 86);

std::vector<int> childCounts(Array* towns) {
    std::vector<int> counts;
    if (!towns) return counts;
    for (std::size_t i = 0; i < towns->size(); ++i) {
        auto* town = towns->atAs<Dictionary>(i);
        auto* children = town ? dynamic_cast<Array*>(town->get("cell_data")) : nullptr;
        // A missing town or child list still adds a 0, so the counts stay aligned with the town
        // positions.
        counts.push_back(children ? static_cast<int>(children->size()) : 0);
    }
    return counts;
}

}  // namespace

float MissionListScene::tableHeight() {
    // The inner cast cuts the height to whole units: 700.5 becomes 700.
    return static_cast<float>(
        static_cast<int>(engine::Director::shared().visibleSize().height - kBarHeight - kBottomBarHeight));
}

bool MissionListScene::init() {
    if (!TableViewScene::init()) return false;
    setGroupView(Array::create());
    setRightTitel(language_->getString("fu_ben_hero_titel"));
    showGridCounts();
    // Clamped before the cast, since -1 as an unsigned value would show as 4294967295. It is boxed
    // because up_power also serves as the notification handler.
    up_power(engine::CCUInt::create(static_cast<std::uint32_t>(std::max(0, userModel_->getPhysical()))));
    return true;
}

std::string MissionListScene::getTitel() { return language_->getString("fu_ben_normal_titel"); }

void MissionListScene::setRightTitel(const std::string& title) {
    retitleRightButton(title, kRightButtonX, kRightButtonSize);
}

void MissionListScene::showGridCounts() {
    // Known counts are shown at once. Otherwise they are asked for, and upItemNum fills the bar
    // when the notification comes.
    if (Dictionary* counts = userModel_->getItemGirdsNum()) {
        upItemNum(counts);
        return;
    }
    Module_Mobile::getInstance()->sendGet_player_grid_info();
    Module_Mobile::getInstance()->sendHero_quickly();
}

int MissionListScene::getLock() {
    Dictionary* player = userModel_->getGameUserInfo();
    // Without player information the lock counts as 0.
    return player ? player->i32("player_mission_practise_lock") : 0;
}

bool MissionListScene::isShowItem(const std::string& missionName) {
    return !missions::isElite(missionName, language_->getString("fu_ben_jing_ying"));
}

void MissionListScene::addAllNotification() {
    TableViewScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "upItemNum", &MissionListScene::upItemNum);
    centre.observe(this, "up_power", [this](engine::Object* o) { up_power(o); });
}

void MissionListScene::loadSceneData() {
    whenTemplatesStored({kTownTemplate}, [this] { getTableData(); });
}

void MissionListScene::rightAction(engine::Object*) {
    // Pushed on top of this scene, so the hero list's own right button only has to pop itself.
    if (BasicScene* hero = MissionHeroListScene::create()) pushSenc(hero, true);
}

Array* MissionListScene::townRecords() {
    auto* towns = Array::create();
    TemplateData* tmpl = storedTemplate(kTownTemplate);
    // Without the template the result is an empty array, not null, so callers can loop over it
    // directly.
    if (!tmpl) return towns;
    const auto shown =
        missions::shownTowns(tmpl->getJson(), getLock(), [this](const std::string& name) { return isShowItem(name); });
    for (std::size_t position = 0; position < shown.size(); ++position) {
        const missions::Town& town = shown[position];
        auto* record = Dictionary::create();
        record->set("data_type", engine::CCUInt::create(MissionCell::kTownRow));
        record->set("cell_titel", engine::box(town.name));
        record->set("town_id", engine::CCUInt::create(static_cast<std::uint32_t>(town.townId)));
        record->set("group_state", engine::CocoData<bool>::create(false));
        // The position among the shown towns, counted from 0. tableCellTouched uses it to work out
        // the scroll offset.
        record->set("group_id", engine::boxInt(static_cast<int>(position)));
        auto* children = Array::create();
        for (const missions::Mission& m : town.missions) {
            auto* mission = Dictionary::create();
            mission->set("data_type", engine::boxInt(MissionCell::kMissionRow));
            // For a mission this field holds the town's collected value, not the town's position
            // as in the town record above.
            mission->set("group_id", engine::boxInt(town.collected));
            mission->set("lock", engine::box(std::to_string(m.lock)));
            mission->set("cell_titel", engine::box(m.name));
            mission->set("mission_id", engine::boxInt(static_cast<int>(m.missionId)));
            mission->set("type", engine::CCUChar::create(static_cast<std::uint8_t>(m.type)));
            children->add(mission);
        }
        record->set("cell_data", children);
        towns->add(record);
    }
    return towns;
}

void MissionListScene::getTableData() {
    setData(townRecords());
    tableReload();
}

// Gives the first town whose group_state is set, or -1 when all are closed. tableCellTouched keeps
// it to one open town.
int MissionListScene::openTown() const {
    Array* towns = getData();
    if (!towns) return -1;
    for (std::size_t i = 0; i < towns->size(); ++i) {
        auto* town = towns->atAs<Dictionary>(i);
        if (town && town->number("group_state") != 0) return static_cast<int>(i);
    }
    return -1;
}

// Uses the same counts and open town as getDataByIndex, so the number of rows and their contents
// agree. Both must be read from the current data.
std::size_t MissionListScene::numberOfCellsInTableView(engine::TableView*) {
    return missions::getTotalNumber(childCounts(getData()), openTown());
}

Dictionary* MissionListScene::getDataByIndex(std::size_t index) const {
    Array* towns = getData();
    const auto rows = missions::listRows(childCounts(towns), openTown());
    // Also covers a null town list: its counts are empty, there are no rows, and towns is not
    // touched below.
    if (index >= rows.size()) return nullptr;
    auto* town = towns->atAs<Dictionary>(static_cast<std::size_t>(rows[index].town));
    // A negative child marks the town's own row; otherwise child is a position in the town's
    // cell_data.
    if (!town || rows[index].child < 0) return town;
    auto* children = dynamic_cast<Array*>(town->get("cell_data"));
    return children ? children->atAs<Dictionary>(static_cast<std::size_t>(rows[index].child)) : nullptr;
}

MissionCell* MissionListScene::makeCell() { return MissionCell::create(); }

engine::TableViewCell* MissionListScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<MissionCell*>(table->dequeueCell());
    if (!cell) {
        // Goes through the virtual makeCell, so the hero list gets its own cell type. The delegate
        // is set only here, as a reused cell already has it.
        cell = makeCell();
        if (!cell) return nullptr;
        cell->setActionDelegate(this);
    }
    fillCell(cell, getDataByIndex(index), index);
    return cell;
}

void MissionListScene::fillCell(MissionCell* cell, Dictionary* record, std::size_t index) {
    // tableCellTouched reads this row number back to find the record, so it is set even for an
    // empty row.
    cell->setItemId(static_cast<int>(index));
    cell->setData(record);
    // A reused cell still carries its former title and button, so a row without a record is
    // blanked here.
    if (!record) {
        cell->setCellType(MissionCell::kMissionRow);
        cell->setTitel("");
        cell->sweepButton()->setVisible(false);
        return;
    }
    cell->setCellType(record->i32("data_type"));
    cell->setTitel(record->text("cell_titel"));
    cell->setGroupId(record->i32("group_id"));
    // Only town rows take the open state, since mission records have no group_state.
    if (cell->getCellType() == MissionCell::kTownRow) cell->setIsOpen(record->number("group_state") != 0);
}

void MissionListScene::cellActionL(int tag, engine::Object* data) {
    auto* record = dynamic_cast<Dictionary*>(data);
    if (tag != MissionCell::kSweepButton || !record) return;
    auto* page = MissionPageScene::create();
    if (!page) return;
    page->setMissionData(record);
    pushSenc(page, true);
}

void MissionListScene::tableCellTouched(engine::TableView* table, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<MissionCell*>(touched);
    if (!cell) return;
    // The record is looked up by row number in the current data. Taps on rows other than town rows
    // do nothing.
    Dictionary* record = getDataByIndex(static_cast<std::size_t>(cell->getItemId()));
    if (!record || record->i32("data_type") != MissionCell::kTownRow) return;
    // Read before the loop below closes every town; afterwards the tapped town would seem closed
    // and could never be shut by a tap.
    const bool wasOpen = record->number("group_state") != 0;
    if (Array* towns = getData()) {
        for (std::size_t i = 0; i < towns->size(); ++i) {
            if (auto* town = towns->atAs<Dictionary>(i))
                town->set("group_state", engine::CocoData<bool>::create(false));
        }
    }
    if (wasOpen) {
        tableReload();
        return;
    }
    record->set("group_state", engine::CocoData<bool>::create(true));
    tableReload();
    // Counted after the town was opened, so that its missions are part of the height the offset is
    // worked out from.
    const int rows = static_cast<int>(numberOfCellsInTableView(table));
    table->setContentOffset(
        engine::Vec2(0, missions::calculateTableOffset(tableHeight(), rows, record->i32("group_id"))), true);
}

// Takes any boxed integer; a null or other object is meant to show as 0 through value_or.
void MissionListScene::up_power(engine::Object* power) {
    if (BottomBarLayer* bar = bottomBar()) {
        bar->upLeftValue(std::string(language_->getString("user_power")) +
                         std::to_string(engine::integerOf(power).value_or(0)));
    }
}

void MissionListScene::upItemNum(Dictionary* counts) {
    if (!counts) return;
    if (BottomBarLayer* bar = bottomBar()) {
        // Used and total places are joined by a slash: 12 of 50 shows as "12/50" after the label.
        bar->upRightValue(std::string(language_->getString("home_bei_bao")) + std::to_string(counts->i32("nowPGrids")) +
                          "/" + std::to_string(counts->i32("totalPGrids")));
    }
}
