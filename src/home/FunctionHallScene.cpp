/*
 * Builds the function hall's icon grid and decides what a press on each icon does. The entries
 * come from home::hallIcons(); a press finds its entry again by the icon's tag, passes the check
 * for the entry's kind and then either opens a scene or, for the moral award, sends a request.
 * Server replies arrive as notifications that change the grid in place: one puts the rune count on
 * its icon, the other removes the award icon and lays the rest out again.
 */
#include "home/FunctionHallScene.h"

#include "activity/ActivityScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefaults.h"
#include "growth/GrowthScenes.h"
#include "home/HomeRules.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {

/// The scene each icon opens, by its tag.
BasicScene* sceneForIcon(int tag) {
    // These tags must agree with those in home::hallIcons(). A tag without a case gives null, and
    // the press then opens nothing.
    switch (tag) {
        case 4: return createActivityScene(ActivityScene::LittleHelperScene);
        case 3: return createActivityScene(ActivityScene::DukeGuanScene);
        case 1: return createActivityScene(ActivityScene::PickXiantaoScene);
        case 0: return createGrowthScene(GrowthScene::HerbalGardenGrowList);
        case 5: return createGrowthScene(GrowthScene::MysteriousBusinessmanScene);
        case 6: return createActivityScene(ActivityScene::SmilesOfFortuneScene);
        case 7: return createActivityScene(ActivityScene::HappinessFallingSkyScene);
        case 8: return createGrowthScene(GrowthScene::PetSence);
        case 9: return createActivityScene(ActivityScene::PlutusRuneScene);
        case 10: return createActivityScene(ActivityScene::HuntingMonsterScene);
        case 11: return createGrowthScene(GrowthScene::LingMaiScene);
        case 12: return createGrowthScene(GrowthScene::HuntingLifeScene);
        case 13: return createActivityScene(ActivityScene::CornucopiaScene);
        case 16: return createActivityScene(ActivityScene::FiveElementScene);
        case 17: return createGrowthScene(GrowthScene::DragonUpScene);
        case 18: return createActivityScene(ActivityScene::ChaoSpaceScene);
        case 19: return createGrowthScene(GrowthScene::SkillBookScene);
        case 20: return createActivityScene(ActivityScene::FishScene);
        case 21: return createGrowthScene(GrowthScene::Pet_HouseScene);
        case 22: return createGrowthScene(GrowthScene::Pet_TaskScene);
        default: return nullptr;
    }
}

}  // namespace

bool FunctionHallScene::init() {
    if (!FunctionIconListScene::init()) return false;
    setTitel(language_->getString("home_gong_neng_da_ting"));
    addIcon();
    fetchFirstStartTemplates();
    return true;
}

void FunctionHallScene::addIcon() {
    for (const home::HallIcon& icon : home::hallIcons()) {
        // The moral award depends on the player's moral info, the other icons on their function
        // state. This decides only whether an icon is shown; the entry's gate is checked
        // separately when it is pressed.
        const bool shown = icon.kind == home::HallGate::MoralAward
                               ? home::showsMoralAward(userModel_->getplayer_moral_info())
                               : getFunctionState(icon.state);
        if (shown) createIcon(icon.image, icon.tag);
    }
    // Runs once after the loop, when all the icons to be placed exist.
    upButtonSit();
}

void FunctionHallScene::fetchFirstStartTemplates() {
    engine::UserDefaults& settings = engine::UserDefaults::shared();
    // Any text stored under this setting marks the first start as done, so later visits return
    // here without asking for templates.
    if (!settings.string(kFirstLoginSetting).empty()) return;
    // Templates already present are not requested again.
    for (const char* name : kFirstStartTemplates)
        if (!hasTemplateData(name)) requestTemplateData(name);
    settings.setString(kFirstLoginSetting, "true");
    // Writes the marker out now instead of leaving it to a later save.
    settings.flush();
}

void FunctionHallScene::addAllNotification() {
    FunctionIconListScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "get_player_remain_rune_count", &FunctionHallScene::runeCount);
    centre.observe(this, "get_moral_award", [this](engine::Object*) { moralAwardDone(); });
}

void FunctionHallScene::onEnter() {
    FunctionIconListScene::onEnter();
    // Asked on each entry and not just once in init, because the count can change while another
    // screen is open. The answer reaches runeCount.
    Module_Mobile::getInstance()->sendGet_player_remain_rune_count();
}

engine::Node* FunctionHallScene::iconByTag(int tag) const {
    engine::ScrollView* scroll = scrollView();
    engine::Node* container = scroll ? scroll->container() : nullptr;
    return container ? container->getChildByTag(tag) : nullptr;
}

// The kind of the entry selects the check. A refused press returns from within the switch, so
// reaching the code after it means that the scene may be opened.
void FunctionHallScene::iconButtonAction(int, engine::Dictionary*, engine::Node* icon) {
    if (!icon) return;
    const home::HallIcon* entry = home::hallIconByTag(icon->tag());
    if (!entry) return;
    switch (entry->kind) {
        case home::HallGate::Function:
            if (!canUseFunctionByFunctionIdAndShowMessge(entry->gate)) return;
            break;
        case home::HallGate::Level: {
            engine::Dictionary* info = userModel_->getGameUserInfo();
            // Missing user info counts as level 0. A player exactly at kFateHuntingLevel passes.
            if ((info ? info->i32("level") : 0) < home::kFateHuntingLevel) {
                showMessage(language_->getString("message_content_leve_not_enough"));
                return;
            }
            break;
        }
        case home::HallGate::MoralAward: {
            engine::Dictionary* moral = userModel_->getplayer_moral_info();
            // The award opens no scene: the current level goes to the server, 0 when there is no
            // moral info, and the icon stays until "get_moral_award" calls moralAwardDone.
            Module_Mobile::getInstance()->sendGet_moral_award(
                engine::CocoData<unsigned char>::create(moral ? moral->u8("cur_level") : 0));
            return;
        }
        case home::HallGate::None: break;
    }
    if (BasicScene* scene = sceneForIcon(entry->tag)) pushSenc(scene, true);
}

void FunctionHallScene::moralAwardDone() {
    engine::logLine("get_moral_award --->>");
    engine::Node* icon = iconByTag(home::kMoralAwardTag);
    if (!icon) return;
    // The list and the parent node both let go of the icon below, so this reference keeps it alive
    // until the function ends.
    engine::Ref<engine::Node> keep(icon);
    // The icon is held in two places, the icon list and the scroll container. It has to leave both
    // before upButtonSit arranges the remaining icons, or the two would disagree.
    if (engine::Array* icons = getIconList()) {
        for (std::size_t i = 0; i < icons->size(); ++i) {
            if (icons->at(i) == icon) {
                icons->removeAt(i);
                break;
            }
        }
    }
    icon->removeFromParent();
    upButtonSit();
}

void FunctionHallScene::runeCount(engine::Dictionary* reply) {
    // A null reply counts as 0 and so removes the badge.
    const int count = reply ? reply->u16("remain_rune_count") : 0;
    engine::Node* icon = iconByTag(home::kRuneIconTag);
    if (!icon) return;
    if (count == 0) {
        icon->removeChildByTag(kBadgeTag);
        return;
    }
    // The badge is built once and found again by its tag, so a change from 3 to 2 only replaces
    // the label's text. After a count of 0 has removed it, the next positive count builds a new
    // one.
    engine::Node* badge = icon->getChildByTag(kBadgeTag);
    if (!badge) {
        badge = engine::Node::create();
        badge->setPosition(66, 66);
        badge->addChild(engine::Sprite::create("icon_notify2.png"), 0, 0);
        badge->addChild(getText("", {255, 255, 255}, 36), 1, kBadgeLabelTag);
        icon->addChild(badge, 1, kBadgeTag);
    }
    if (auto* label = badge->childByTag<engine::Label>(kBadgeLabelTag)) label->setString(std::to_string(count));
}
