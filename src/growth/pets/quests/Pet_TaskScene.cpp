/*
 * Fills a table with the player's pet quests and opens the assignment for the one entered. The
 * list reply goes from processData to showList, which writes a countdown end into each quest
 * record and reloads the table; tableCellAtIndex then fills reused TaskListLayer rows from those
 * records. Names and pictures come from templates that may arrive after the rows, in which case
 * the table is drawn again. A pressed row comes back through cellActionL, which keeps its quest in
 * currentQuest_, where the assignment scene reads it.
 */
#include "growth/pets/quests/Pet_TaskScene.h"

#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "growth/pets/quests/PetQuestRules.h"
#include "growth/pets/quests/Pet_TaskAcceptScene.h"
#include "growth/pets/quests/TaskListLayer.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/lists/Countdown.h"
#include "widget/util/Lists.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
/// Where a row keeps its countdown's end.
constexpr const char* kQuestEnd = "quest_end";
/// The names rows show while the quest or the item template is not stored yet.
constexpr const char* kQuestStandIn = "飞龙";
// Also used as a picture name: while the item template is missing, fillAwards looks for this name
// with .png added for each award and skips the award if there is no such file.
constexpr const char* kItemStandIn = "灵符";
constexpr engine::Color3 kBottomText{233, 208, 132};

bool pictureExists(const std::string& file) { return !file.empty() && engine::FileUtils::shared().exists(file); }
}  // namespace

void Pet_TaskScene::initView() {
    TableViewScene::initView();
    setTitel(language_->getString("CHONG_WU_REN_WU"));
    if (BottomBarLayer* bar = bottomBar()) {
        bar->isHowIncon(false);
        bottomLabel_ = engine::Label::create("", "Arial", 38);
        bottomLabel_->setColor(kBottomText);
        bottomLabel_->setPosition(bar->contentSize().width / 2, bar->contentSize().height / 2);
        bar->addChild(bottomLabel_, 2);
    }
}

void Pet_TaskScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_courtyard_pet_quest_list();
    // The rows do not wait for the templates: they show what is known and are drawn again
    // when a template arrives.
    for (const char* name : kTemplates)
        if (!hasTemplateData(name)) requestTemplateData(name);
}

// Only the quest and item templates feed the rows, so the other two requested in loadSceneData
// cause no reload.
void Pet_TaskScene::getTemplateSuccess(TemplateData* tmpl) {
    // A template that came after the rows: they are drawn again with its names.
    if (tmpl->getType() == kQuestTemplate || tmpl->getType() == kItemTemplate) tableReload();
}

// --- the replies ------------------------------------------------------------------------------------

void Pet_TaskScene::processData(SCENETYPE scene, DATATYPE data, Dictionary* reply) {
    if (scene != SCENE_PET_QUEST_LIST) return;
    switch (data) {
        case DATA_PET_QUEST_LIST: showList(reply); break;
        case DATA_PET_QUEST_AWARD: awardAnswered(reply); break;
        // Kept only to be handed to the assignment scene in cellActionL.
        case DATA_PET_QUEST_LIST_LOCAL: petInfo_ = reply; break;
        default: break;
    }
}

// Accepts both shapes of a list element, nested or flat. Null means the element is no dictionary,
// and the row is then drawn in its error state.
Dictionary* Pet_TaskScene::questOf(engine::Object* element) {
    auto* row = dynamic_cast<Dictionary*>(element);
    if (!row) return nullptr;
    Dictionary* nested = row->dict("courtyard_pet_quest");
    return nested ? nested : row;
}

void Pet_TaskScene::showList(Dictionary* reply) {
    if (!reply) return;
    usableCount_ = reply->u8("usable_count");
    usablePetCount_ = reply->u8("usable_pet_count");
    totalCount_ = reply->u8("total_count");
    engine::Array* rows = dictList2ArrayList(reply->dict("quest_list"));
    // Each row counts down from the list's arrival, however often it is drawn.
    for (engine::Object* element : *rows)
        if (Dictionary* quest = questOf(element)) quest->set(kQuestEnd, Deadline::in(quest->u32("seconds")).box());
    // The ends are written into the records before this point, as the reload reads them. Because
    // they live in the record and not in the row, scrolling a row away and back does not restart
    // its countdown.
    setData(rows);
    tableReload();
}

// A successful award changes no row here; the list is asked for again and its reply brings the new
// states and counts. After a failure the rows stay as they are.
void Pet_TaskScene::awardAnswered(Dictionary* reply) {
    if (reply && reply->has("result") && reply->u8("result") == pet_quests::kQuestDone)
        Module_Mobile::getInstance()->sendGet_courtyard_pet_quest_list();
}

// --- the rows ------------------------------------------------------------------------------------

std::size_t Pet_TaskScene::numberOfCellsInTableView(engine::TableView*) { return getData() ? getData()->size() : 0; }

std::string Pet_TaskScene::getQuestNameByID(std::int64_t questId) {
    // Until the template arrives (the first load asked for it) the rows show the stand-in.
    if (!storedTemplate(kQuestTemplate)) return kQuestStandIn;
    return templateName(kQuestTemplate, questId);
}

std::string Pet_TaskScene::getAwardNameByID(std::int64_t itemId) {
    if (!storedTemplate(kItemTemplate)) return kItemStandIn;
    // The empty default matters: it makes fillAwards leave an unnamed item out.
    return templateName(kItemTemplate, itemId, "name", "");
}

// Without the quest template the row's pictures are left alone; the reload on the template's
// arrival calls this again.
void Pet_TaskScene::setDiffByID(TaskListLayer* row, std::int64_t questId, int monsters) {
    if (!row || !storedTemplate(kQuestTemplate)) return;
    const std::string difficulty = templateName(kQuestTemplate, questId, "difficulty", "");
    // The template's value is the picture's file name, so a difficulty of 3 loads 3.png.
    if (!difficulty.empty()) row->getdiff_text_img()->setFile(difficulty + ".png");
    engine::Node* figures = row->getxiaoren();
    figures->removeAllChildren();
    // Loaded only to learn the figure's width, which figurePlaces needs before anything is placed;
    // it is not added to the row. If the picture is missing the width is 0 and the loop stops at
    // its first figure.
    auto* probe = engine::Sprite::create("xiaoren.png");
    const int width = probe ? static_cast<int>(probe->contentSize().width) : 0;
    for (const auto& place : pet_quests::figurePlaces(monsters, width)) {
        auto* figure = engine::Sprite::create("xiaoren.png");
        if (!figure) break;
        // The place's x is the figure's right edge when rightAnchored is set, otherwise its left
        // edge.
        figure->setAnchorPoint(Vec2(place.rightAnchored ? 1.0f : 0.0f, 0));
        figure->setPosition(static_cast<float>(place.x), 0);
        figures->addChild(figure);
    }
}

void Pet_TaskScene::fillAwards(TaskListLayer* row, Dictionary* quest) {
    engine::Node* awards = row->getawards();
    awards->removeAllChildren();
    // Counts the awards drawn, not those read, so a skipped award leaves no gap. With backgrounds
    // 80 wide and the second of three awards skipped, the others stand at 0 and 83.
    int shown = 0;
    for (Dictionary* award : quest->list("award_list")) {
        const std::string icon = getAwardNameByID(award->number("award_item_id"));
        if (icon.empty() || !pictureExists(icon + ".png")) continue;
        auto* background = engine::Sprite::create("renwuBg.png");
        // The background is the same for each award, so if it cannot be loaded once the rest are
        // not tried.
        if (!background) break;
        background->setAnchorPoint(Vec2(0, 0));
        background->setPosition(shown * (background->contentSize().width + 3), 0);
        if (auto* picture = engine::Sprite::create(icon + ".png")) {
            picture->setPosition(background->contentSize().width / 2, background->contentSize().height / 2);
            background->addChild(picture);
        }
        awards->addChild(background);
        ++shown;
    }
    if (!awards->children().empty()) {
        const engine::Size one = awards->children().front()->contentSize();
        // The node does not grow with its children, so its size is set by hand. Two backgrounds 80
        // wide give 2 * 83 = 166, with the gap after the last one included. The height counts too,
        // as the row anchors this node at its middle.
        awards->setContentSize(engine::Size(shown * (one.width + 3), one.height));
    }
}

// Rows are reused and still carry the previous quest's texts, icons, state and timer, so both the
// empty and the filled path have to reset them. A new field on the row needs setting on both
// paths.
engine::TableViewCell* Pet_TaskScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* row = dynamic_cast<TaskListLayer*>(table->dequeueCell());
    if (!row) {
        row = TaskListLayer::create();
        if (!row) return nullptr;
        // Needed once per row: the delegate stays set when the row is reused.
        row->setActionDelegate(this);
    }
    Dictionary* quest = questOf(getData() ? getData()->at(index) : nullptr);
    // This record is what the row's button hands back to cellActionL, and what its award request
    // takes the quest id from.
    row->setData(quest);
    if (!quest) {
        row->getname_and_time()->setString("");
        row->getawards()->removeAllChildren();
        row->btn_style(pet_quests::kError);
        row->stopTimer();
        return row;
    }
    const std::int64_t questId = quest->number("quest_id");
    const int monsters = static_cast<int>(quest->list("monster_list").size());
    row->getname_and_time()->setString(
        GameStringFormat("%s (%d小时)", getQuestNameByID(questId).c_str(), static_cast<int>(quest->u8("cost_hours"))));
    setDiffByID(row, questId, monsters);

    // The countdown runs from the list's arrival, however often the row is drawn.
    const auto state =
        pet_quests::rowState(quest->u8("is_accept_quest"), quest->u8("award_flag"), quest->u8("complete_flag"));
    // Must come before startTimer, which counts only when the state is already running. If the end
    // has passed by then, startTimer itself turns the row collectable.
    row->btn_style(state);
    row->startTimer(Deadline::of(quest, kQuestEnd));
    // The wait belongs to the quest, not to the row object. Looking it up by key keeps the button
    // off for a quest still waiting for its answer and turns it on again when the row is reused
    // for another quest.
    row->setWaiting(requestIsOut(TaskListLayer::awardKey(questId)));
    fillAwards(row, quest);

    // A second record, apart from the one given to setData. It is cleared first because a list the
    // quest lacks is not set below and would otherwise remain from the row's previous quest.
    Dictionary* data = row->getdata();
    data->clear();
    for (const char* list : {"monster_list", "award_list", "pet_list", "actual_pet_list", "perfect_pet_list"})
        if (Dictionary* value = quest->dict(list)) data->set(list, value);
    data->set("quest_id", engine::CocoData<int>::create(static_cast<int>(quest->u32("quest_id"))));
    data->set("victory_rate", engine::CocoData<int>::create(static_cast<int>(quest->u32("victory_rate"))));
    data->set("cost_hours", engine::CocoData<unsigned char>::create(quest->u8("cost_hours")));
    return row;
}

// --- the buttons ----------------------------------------------------------------------------------

void Pet_TaskScene::cellActionL(int state, engine::Object* data) {
    auto* quest = dynamic_cast<Dictionary*>(data);
    // Rows call this in their other states too, so only the enter state may go on to open the
    // scene.
    if (!quest || state != pet_quests::kEnter) return;
    // The collect button sends from its row; entering opens the assignment.
    setcur_quest_data(quest);
    auto* next = Pet_TaskAcceptScene::create();
    if (!next) return;
    next->setPetInfoFunction(petInfo_.get());
    // The current quest and the pet information are set before the push, since the new scene's
    // initData reads both.
    pushSenc(next, true);
}
