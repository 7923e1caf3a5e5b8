// The home hub's screens for the contact sheet, each with a sample player. The pictures are
// taken without game servers, so the screens here ask nothing of the game link: their
// answers are handed to them as the link would.

#include <json/json.h>

#include "engine/core/Notifications.h"
#include "engine/runtime/Screens.h"
#include "home/EamilScene.h"
#include "home/FunctionHallScene.h"
#include "home/HomeScene.h"
#include "home/HomeTopLayer.h"
#include "home/ReceiveRewardsNew.h"
#include "home/UserInfoScene.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "store/DataBaseManager.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {

// Level 88 stays under the alliance's limit of 100, and VIP level 12 shows both digits. The ingot
// and power figures appear again in samplePlayer and HomePicture, so change them together.
const char* const kPlayer = R"({
  "nickname": "青云子", "level": 88, "ingot": 1280, "coins": 356000, "power": 96, "vip_level": 12,
  "main_role_id": 3,
  "player_total_info": [ { "ranking": 321, "combat": 45800, "fame": 123456, "skill": 3600,
                           "first_attack": 880, "state_point": 12 } ] })";

// The record with value 0 is dropped, which puts type 172 at x 64, right after type 170. Type 172
// has no case of its own in additionImage and takes the default picture.
const char* const kBuffs = R"({ "addition_status_list": [
  { "addition_status_type": 170, "addition_status_value": 10 },
  { "addition_status_type": 171, "addition_status_value": 0 },
  { "addition_status_type": 172, "addition_status_value": 5 } ] })";

/// The sample player in the user model.
void samplePlayer() {
    // Each build function runs this before it creates its screen; HomePicture, for one, reads the
    // shared user model in init().
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    Dictionary* info = json::sampleReply(kPlayer);
    user->setGameUserInfo(info);
    user->setIngot(1280);
    user->setPhysical(96);
    // Ready (188) with a level above 0, so showsMoralAward returns true for this record.
    user->setplayer_moral_info(json::sampleReply(R"({ "is_get": 188, "cur_level": 3 })"));
    user->setFunction_list(nullptr);  // every function open
}

/// The home hub of the sample player, without its game link.
class HomePicture : public engine::Make<HomePicture, HomeScene> {
public:
    bool init() {
        if (!HomeScene::init()) return false;
        // Has to follow HomeScene::init(), which sets the flag; left true, loadSceneData would
        // connect to the host.
        HomeScene::isFirstLink = false;
        HomeTopLayer* top = topLayer();
        top->upUserInfo(UserinfoModel::getInstanceModel()->getGameUserInfo());
        top->upIngnot(1280);
        top->upprogress(96, kPowerMaximum);
        // Only stored here; HomeScene::onEnter paints the icons.
        setAdditionlist(json::sampleReply(kBuffs)->dict("addition_status_list"));
        return true;
    }
};

engine::Scene* buildHome() {
    samplePlayer();
    return HomePicture::create();
}

/// The hall as it shows after the rune count came back.
class HallPicture : public engine::Make<HallPicture, FunctionHallScene> {
public:
    void onEnter() override {
        // Skips FunctionHallScene::onEnter and goes to the base above it; the rune count is then
        // handed in directly.
        FunctionIconListScene::onEnter();
        runeCount(json::sampleReply(R"({ "remain_rune_count": 3 })"));
    }
};

engine::Scene* buildHall() {
    samplePlayer();
    return HallPicture::create();
}

engine::Scene* buildPlayerPanel() {
    samplePlayer();
    // Only the subject of the three shots, not the screen that is returned; the Ref keeps it alive
    // until they are taken.
    engine::Ref<HomePicture> home(HomePicture::create());
    // Returns null without player information, so samplePlayer has to come first.
    auto* panel = UserInfoScene::create();
    panel->setImage(screenshots(home), screenshots(home), screenshots(home));
    return panel;
}

/// The mailbox with three notices in the store.
class MailPicture : public engine::Make<MailPicture, EamilScene> {
public:
    void loadSceneData() override {
        EmailTable* mail = dataBase_->getEmailTable();
        // Keep this name equal to the nickname in kPlayer and in the records added below.
        engine::Ref<engine::Array> stored(mail->getAllEmail("青云子"));
        // Filled only when empty, so a second run finds the stored notices instead of adding them
        // again.
        if (!stored || stored->empty()) {
            const char* notices[] = {"恭喜您在仙道会中名列前茅，获得&amp;元宝50，请到奖励中领取。",
                                     "云溪剑阁的盟主邀请您参加今晚的七星封魔。", "您的灵田已经成熟。"};
            // Rises by 86400, one day in seconds, per notice. The largest value stays below
            // 2147483647, so the cast to int below loses nothing.
            std::int64_t time = 1767139200;
            for (const char* notice : notices) {
                Dictionary* record = Dictionary::create();
                record->set("message", engine::box(notice));
                record->set("nickname", engine::box("青云子"));
                record->set("time", engine::boxInt(static_cast<int>(time)));
                record->set("type", engine::box("1"));
                mail->addEmail(record);
                time += 86400;
            }
        }
        emailUp(nullptr);
    }
};

engine::Scene* buildMailbox() {
    samplePlayer();
    return MailPicture::create();
}

// The ids pair with the sample answers below: gift types 2 and 13 with the entries of
// player_gift_list, end gifts 1 and 4 with those of end_gift_list.
const char* const kGiftNames = R"({
  "gifttype": [ {"id": "2", "name": "仙道会奖励"}, {"id": "13", "name": "仙道会排名礼包"} ],
  "endgift": [ {"id": "1", "name": "吉运祈福"}, {"id": "4", "name": "画龙点睛"} ] })";

/// The reward page after its five answers came back.
class RewardsPicture : public engine::Make<RewardsPicture, ReceiveRewardsNew> {
public:
    void loadSceneData() override {
        // One end gift carries only its id and the other carries amounts as well, so the page gets
        // both forms of the record.
        game_function_end_gift(json::sampleReply(R"({ "end_gift_list": [
            { "end_gift_id": 1 },
            { "end_gift_id": 4, "skill": 120000, "xian_ling": 5, "fame": 300, "ingot": 20, "buff": 2 } ] })"));
        showSuperGifts(json::sampleReply(R"({ "player_gift_list": [
            { "player_gift_id": 501, "type": 13,
              "gift_info": [ { "info_type": 210, "info_value": 1 }, { "info_type": 204, "info_value": 50 } ] },
            { "player_gift_id": 502, "type": 2,
              "gift_info": [ { "info_type": 145, "info_value": 200000 }, { "info_type": 147, "info_value": 800 } ] } ] })"));
        is_player_get_xian_ling_gift(json::sampleReply(R"({ "get_count": 2 })"));
        is_can_get_camp_salary_new(json::sampleReply(R"({ "state": 1, "salary": 36000 })"));
        get_stone_new(json::sampleReply(R"({ "state": 1, "stone": 60 })"));
    }
};

engine::Scene* buildRewards() {
    samplePlayer();
    // Stored before create(), so the names are there when the page is built.
    sample::storeTemplate("supergift", kGiftNames);
    sample::storeTemplate("super_gift_type", "[]");
    return RewardsPicture::create();
}

/// Nothing left to collect.
class EmptyRewardsPicture : public engine::Make<EmptyRewardsPicture, ReceiveRewardsNew> {
public:
    // The empty gift list is the single answer given; the other four are not handed in.
    void loadSceneData() override { showSuperGifts(json::sampleReply(R"({ "player_gift_list": [] })")); }
};

engine::Scene* buildEmptyRewards() {
    samplePlayer();
    sample::storeTemplate("supergift", kGiftNames);
    return EmptyRewardsPicture::create();
}

}  // namespace

COMPANION_SCREEN("home", buildHome);
COMPANION_SCREEN("home_hall", buildHall);
COMPANION_SCREEN("home_player_panel", buildPlayerPanel, 60);
COMPANION_SCREEN("home_mailbox", buildMailbox, 60);
COMPANION_SCREEN("home_rewards", buildRewards, 60);
COMPANION_SCREEN("home_rewards_empty", buildEmptyRewards, 60);
