/*
 * Shows the assignment screen for one quest and starts the exchange with the server for it.
 * initView builds the backdrop and the PetTaskLayer, then initData takes the current quest from
 * the list scene below and hands it to that layer with the templates stored so far. A template
 * that comes later goes to the layer through getTemplateSuccess. Replies come in through
 * processData, which either settles the start of the quest or writes the new success rate into the
 * layer's label. The layout needs layer_, so initView has to run before initData.
 */
#include "growth/pets/quests/Pet_TaskAcceptScene.h"

#include "engine/graphics/Director.h"
#include "growth/pets/quests/PetQuestRules.h"
#include "growth/pets/quests/Pet_TaskScene.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "text/TextFormat.h"
#include "widget/util/Lists.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
constexpr std::uint8_t kPanelAlpha = 109;
constexpr float kPanelHeight = 656;
constexpr float kPanelGap = 130;

// Maps a refusal code to its text key. A code without a text gives null, and accepted then shows
// nothing.
const char* startRefusal(int result) {
    switch (result) {
        case pet_quests::kQuestFailed: return "message_content_FAILED";
        case pet_quests::kQuestClosed: return "message_content_FUN_NOT_OPEN";
        case pet_quests::kNoTimesLeft: return "message_content_NO_ENOUGH_TIMES";
        case pet_quests::kWrongPetCount: return "message_content_NOT_ENOUGH_NUM";
        default: return nullptr;
    }
}
}  // namespace

bool Pet_TaskAcceptScene::init() {
    usedPets_ = engine::Array::create();
    spare_ = engine::Array::create();
    return NavigationScene::init();
}

void Pet_TaskAcceptScene::initView() {
    NavigationScene::initView();
    setTitel(language_->getString("CHONG_WU_REN_WU"));
    setBg2();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float top = visible.height - kBarHeight - kPanelGap;
    if (auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, kPanelAlpha), visible.width, kPanelHeight)) {
        panel->setPosition(0, top - kPanelHeight);
        addChild(panel);
    }
    // The dividers lie on the panel's top edge, on its bottom edge 656 below, and 230 further
    // down, so 886 below the first.
    for (float y : {top, top - kPanelHeight, top - kPanelHeight - 230}) {
        if (auto* line = engine::Sprite::create("line_split.png")) {
            line->setPosition(visible.width / 2, y);
            addChild(line);
        }
    }
    layer_ = PetTaskLayer::create();
    if (layer_) addChild(layer_, 0);
}

// Null means the template is not stored yet. initData passes that null on, and the layer gets the
// data later through templateArrived.
const Json::Value* Pet_TaskAcceptScene::templateJson(const char* name) {
    TemplateData* tmpl = storedTemplate(name);
    return tmpl ? &tmpl->getJson() : nullptr;
}

void Pet_TaskAcceptScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_courtyard_pet_quest_list();
    for (const char* name : kTemplates)
        if (!hasTemplateData(name)) requestTemplateData(name);
    // Lays out at once with what is stored instead of waiting for the templates just asked for.
    initData();
}

void Pet_TaskAcceptScene::initData() {
    // The quest comes from the scene below, so the parent must be the list. With another parent,
    // or no quest chosen there, questId_ keeps its value and the layer is laid out with a null
    // quest.
    auto* list = dynamic_cast<Pet_TaskScene*>(getParentScene());
    Dictionary* quest = list ? list->getcur_quest_data() : nullptr;
    if (quest) questId_ = quest->u16("quest_id");
    if (layer_)
        layer_->createTaskUI(quest, templateJson("courtyard_pet_quest"), templateJson("courtyard_pet_quest_monster"),
                             templateJson("item"), templateJson("courtyard_pet"), petInfo_.get());
}

void Pet_TaskAcceptScene::getTemplateSuccess(TemplateData* tmpl) {
    // A template that came after the layout: what it names is drawn again.
    if (!tmpl || !layer_) return;
    for (const char* name : kTemplates)
        if (tmpl->getType() == name) layer_->templateArrived(tmpl->getType(), tmpl->getJson());
}

void Pet_TaskAcceptScene::processData(SCENETYPE scene, DATATYPE data, Dictionary* reply) {
    if (scene != SCENE_PET_QUEST_ACCEPT || !reply) return;
    // The start's result goes to accepted. The other kind carries only a rate, which is dropped
    // while the layer has no label to hold it.
    if (data == DATA_ACCEPT_PET_QUEST) accepted(reply);
    else if (data == DATA_PET_QUEST_ACCEPT_LOCAL && layer_ && layer_->rateLabel())
        layer_->rateLabel()->setString(text::format(language_->getString("XIAN_MENG_CHENG_GONG_LV"),
                                                    static_cast<std::int64_t>(reply->u32("victory_rate"))));
}

void Pet_TaskAcceptScene::accepted(Dictionary* reply) {
    // Without a result the reply neither closes the screen nor shows a message.
    if (!reply->has("result")) return;
    const int result = reply->u8("result");
    if (result == pet_quests::kQuestDone) {
        // Leaves for the list first, then asks for it again, so that its rows are rebuilt with the
        // started quest's new state.
        popSence(true);
        Module_Mobile::getInstance()->sendGet_courtyard_pet_quest_list();
        return;
    }
    if (const char* key = startRefusal(result)) showMessage(language_->getString(key));
}

void Pet_TaskAcceptScene::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || node->tag() != kEarlierStartTag) return;
    Module_Mobile::getInstance()->sendAccept_courtyard_pet_quest(
        engine::CocoData<short>::create(static_cast<short>(questId_)),
        engine::CocoData<Dictionary*>::create(arrayList2DictList(usedPets_.get())));
}

void Pet_TaskAcceptScene::removeUsedPet(engine::Object* petId) {
    const auto id = engine::integerOf(petId);
    if (!id || !usedPets_) return;
    // Runs from the end because removeAt moves the later entries down. Dropping 7 from 7, 9, 7
    // removes index 2, then index 0, and leaves 9; each copy of the id goes.
    for (std::size_t i = usedPets_->size(); i-- > 0;)
        if (engine::integerOf(usedPets_->at(i)) == id) usedPets_->removeAt(i);
}
