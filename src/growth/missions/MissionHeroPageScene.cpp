/*
 * Runs one hero sweep for the town record in item_. start_practice counts the town's unswept
 * missions, plans the rounds from the stamina, sends the request and then tells the list through
 * the delegate. Two events must follow, in either order: the end of the count and the server's end
 * report. Each sets its flag and calls tryShowResult, which shows the result once both are set.
 */
#include "growth/missions/MissionHeroPageScene.h"

#include "engine/core/Notifications.h"
#include "growth/missions/MissionCell.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

using engine::Array;
using engine::Dictionary;

bool MissionHeroPageScene::init() {
    if (!MissionPageScene::init()) return false;
    countEnded_ = false;
    heroEnd_ = false;
    return true;
}

std::string MissionHeroPageScene::getTitel() { return language_->getString("fu_ben_hero_titel"); }

void MissionHeroPageScene::addAllNotification() {
    MissionPageScene::addAllNotification();
    engine::NotificationCenter::shared().observe(this, "missionHeroEnd", [this](engine::Object*) { missionHeroEnd(); });
}

MissionSet* MissionHeroPageScene::getMissionSet(MissionSetDelegate* delegate) {
    MissionSet* settings = MissionPageScene::getMissionSet(delegate);
    if (settings) settings->isHideRound(true);
    return settings;
}

MissionEnd* MissionHeroPageScene::getMissionEnd(TemplateData* items, int roleId) {
    MissionEnd* panel = MissionPageScene::getMissionEnd(items, roleId);
    if (!panel) return nullptr;
    panel->setAwardColor(engine::Color3(0, 255, 0));
    panel->setgoodsColor(engine::Color3(255, 0, 255));
    return panel;
}

void MissionHeroPageScene::start_practice() {
    if (startIsOut()) return;
    // The missions of the town not swept yet: its rows after the end row. A town that the
    // list already shows as swept (its rows cut to the end row) has none, and nothing goes.
    auto* rows = item_ ? dynamic_cast<Array*>(item_->get("cell_data")) : nullptr;
    std::vector<Dictionary*> left;
    if (rows) {
        for (engine::Object* o : *rows) {
            auto* row = dynamic_cast<Dictionary*>(o);
            // Only mission rows count; the end row in the same array is passed over.
            if (row && row->i32("data_type") == MissionCell::kMissionRow) left.push_back(row);
        }
    }
    if (left.empty()) {
        showMessage(language_->getString("fu_ben_NOT_ENOUGH_POWER"));
        return;
    }
    // A refused plan returns before the wheel number, the time and the two flags are touched.
    const missions::SweepPlan plan = missions::planHeroSweep(static_cast<int>(left.size()), stamina());
    if (plan.refused) {
        refuseForStamina();
        return;
    }
    setWheelNum(plan.rounds);
    setPractice_time(plan.practiceTime);
    // Both flags are cleared before sending, so events of a former sweep cannot complete this one.
    countEnded_ = false;
    heroEnd_ = false;
    const short townId = static_cast<short>(item_->i32("town_id"));
    const unsigned char autoSaleFlag = autoSale();
    // One type goes out for the whole town, taken from its first unswept mission.
    const unsigned char type = left.front()->u8("type");
    const bool sent = sendStart([townId, autoSaleFlag, type] {
        Module_Mobile::getInstance()->sendStart_hero_practice(engine::CocoData<short>::create(townId),
                                                              engine::CocoData<unsigned char>::create(autoSaleFlag),
                                                              engine::CocoData<unsigned char>::create(type));
    });
    if (!sent) return;
    // Comes last because start() cuts the rows of this same town record. A request that was not
    // sent leaves the list unchanged.
    if (MissionPageDelegate* list = getMissionPageDelegate()) list->start();
}

void MissionHeroPageScene::goOnMopUp() { popSence(true); }

void MissionHeroPageScene::missionCountdownDelegate(int) {
    countEnded_ = true;
    tryShowResult();
}

void MissionHeroPageScene::missionHeroEnd() {
    // A report that comes while this page is not the running scene is dropped and does not set the
    // flag.
    if (!isRunning()) return;
    heroEnd_ = true;
    tryShowResult();
}

void MissionHeroPageScene::tryShowResult() {
    if (countEnded_ && heroEnd_) showSweepResult();
}

void MissionHeroPageScene::heroMissionStop() {
    // Set before the base handler runs: after a stop no separate end report is needed for the
    // result.
    heroEnd_ = true;
    MissionPageScene::heroMissionStop();
}

void MissionHeroPageScene::hyposthenia() {
    heroEnd_ = true;
    MissionPageScene::hyposthenia();
}
