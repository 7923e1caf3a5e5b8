// The processors of module "mobile" that do more with a reply than map its code to a text:
// mail notices kept in the local store, the gifts the reward screen collects, and the award
// messages built from the numbers of a reply.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "model/UserinfoModel.h"
#include "protocol/AwardCode.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyText.h"
#include "store/DataBaseManager.h"
#include "text/TextFormat.h"

using engine::Dictionary;
using namespace replies;

namespace {

UserinfoModel* model() { return UserinfoModel::getInstanceModel(); }

// Drops the gift record held by the user model once its reply is settled, so that a later reply
// does not describe it again.
void forgetGift() { model()->setGiftDataMesseg(nullptr); }

/// An amount as the peach award shows it: whole hundred-millions (亿), whole ten-thousands
/// (万) from 100,000, else in full.
std::string peachAmount(std::int64_t exp) {
    // The larger unit is tried first and fractions are cut off, not rounded: 250,000,000 gives 2
    // with the first unit, and 1,234,567 gives 123 with the second. 99,999 holds only 9
    // ten-thousands, so it is written in full.
    if (const std::int64_t yi = exp / 100'000'000; yi != 0) return longLongToString(yi) + textFor("dan_ge_yi");
    if (const std::int64_t wan = exp / 10'000; wan > 9) return longLongToString(wan) + textFor("dan_ge_wan");
    return longLongToString(exp);
}

/// The fame and skill a moral level's award gives, as the award message writes them.
struct MoralAward {
    // Both are kept as text because they are only joined into a message. The skill carries the
    // comma that separates it from the fame part before it.
    const char* fame;
    const char* skill;
};
// Indexed by level minus one. The eleven entries must match the range 1 to 11 that
// procGet_moral_award checks before it reads here.
constexpr MoralAward kMoralAwards[] = {
    {"140", ",1800"},   {"480", ",6000"},   {"1120", ",8000"},  {"2860", ",8000"},
    {"3570", ",10000"}, {"3600", ",12000"}, {"4000", ",12000"}, {"4000", ",12000"},
    {"4500", ",16000"}, {"4500", ",16000"}, {"5000", ",30000"},
};

/// Posts the two texts of an incense offering's outcome.
void postIncense(const std::string& zhufu, const std::string& lingqu) {
    // Both keys are set even when their texts are empty, so observers can read them without
    // checking for presence.
    Dictionary* outcome = Dictionary::create();
    outcome->set("zhufu", engine::box(zhufu));
    outcome->set("lingqu", engine::box(lingqu));
    engine::post(notice::kIncenseDone, outcome);
}

}  // namespace

// Stores each complete notice under the current player's nickname, then announces the list. The
// message and kind are taken over from the reply's element as they are; nickname and time are
// settled here.
int Module_Mobile::procReceive_player_delay_notify_message(Dictionary& reply) {
    Dictionary* list = reply.dict("delay_notify_message_list");
    EmailTable* mail = DataBaseManager::sharedDataBaseManager()->getEmailTable();
    // The notices belong to the player on this server; after the link stopped there is no
    // player record, and the notices are kept under an empty name.
    Dictionary* player = model()->getGameUserInfo();
    engine::Object* nickname = player ? player->get("nickname") : nullptr;
    for (Dictionary* element : reply.list("delay_notify_message_list")) {
        // An element cut short has no message or no kind: there is no notice to keep.
        if (!element->has("message") || !element->has("type")) continue;
        std::int64_t time = element->u32("time");
        // A notice without a time, or with time 0, is dated with the current wall clock.
        if (time == 0) time = engine::Clock::shared().wallSeconds();
        Dictionary* record = Dictionary::create();
        record->set("message", element->get("message"));
        record->set("nickname", nickname ? nickname : engine::box(std::string()));
        record->set("time", engine::boxInt(static_cast<int>(time)));
        record->set("type", element->get("type"));
        // Without a mail table nothing is stored, yet the announcement below still goes out.
        if (mail) mail->addEmail(record);
    }
    // Observers get the reply's own list, which still holds the elements skipped above and lacks
    // the nickname and the filled-in time of the stored records.
    engine::post("emailUp", list);
    return 1;
}

int Module_Mobile::procPlayer_get_super_gift(Dictionary& reply) {
    // The table is built once, on the first call, and serves every later reply. Its lambdas
    // therefore capture nothing: they take the reply as a parameter and ask for the model when
    // they run.
    static const std::vector<Outcome> outcomes = {
        {14,
         {call([](Dictionary&) {
              Dictionary* gift = model()->getGiftDataMesseg();
              // Text and kind are copied out of the gift before it is dropped below. With no gift
              // held they are empty and 0, which ends in the "nothing" tip with kind 0.
              std::string message = gift ? gift->text("message") : std::string();
              const int type = gift ? gift->i32("type") : 0;
              // A contest gift carries a code in place of a message, so that reading is tried
              // first. When it gives no sentence, the message is shown as it stands, less its
              // marks.
              if (std::optional<std::string> sentence = award::analytical(message, type)) {
                  showMessage(*sentence);
              } else {
                  // A message made only of these marks becomes empty here and is then treated as
                  // no message.
                  for (const char* mark : {"[", "]", "Gt"}) replaceAll(message, mark, "");
                  if (message.empty()) engine::post(notice::kNothingTip, engine::boxInt(type));
                  else showMessage(message);
              }
              forgetGift();
          }),
          postNothing("new_action_success")}},
        {19, {show("bei_bao_PACK_FULL"), call([](Dictionary&) { forgetGift(); }), postNothing("new_action_fail")}},
    };
    // Both outcomes drop the gift themselves; when runOutcome gives false it is dropped here, so
    // it does not wait for the next reply.
    if (!runOutcome(outcomes, reply)) forgetGift();
    return 1;
}

int Module_Mobile::procGet_player_camp_salary(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {14,
         {call([](Dictionary& r) {
              const std::int32_t coins = r.i32("coins");
              // A salary of 0 coins posts no coin notice, but the message below is still shown
              // with the 0.
              if (coins != 0) model()->upCoins(static_cast<std::uint32_t>(coins));
              showMessage(text::format(textFor("TONG_QIAN_BI_LI"), coins));
          }),
          post("get_player_camp_salary")}},
        {24, {show("xiao_ZS_HAVE_DONE")}},
        {25, {show("socket_model_NOT_JOIN_CAMP")}},
    };
    runOutcome(outcomes, reply);
    // Placed after the table, so the gift goes whatever the code was, refusals included.
    forgetGift();
    return 1;
}

int Module_Mobile::procGet_day_stone(Dictionary& reply) {
    // This reply is told apart by its "state" byte, so it uses a switch and not an outcome table.
    // A state outside 0 to 3 shows nothing, yet the gift is still dropped at the end.
    switch (reply.u8("state")) {
        case 0: showText("socket_model_lingqulingshi_fail"); break;
        case 1: {
            const std::int32_t coins = reply.i32("coins");
            // The "coins" value goes to the coin notice, while the message counts the stones from
            // "stone_coun".
            if (coins != 0) model()->upCoins(static_cast<std::uint32_t>(coins));
            showMessage(textFor("LQDH_SUCCESS") + longLongToString(reply.i32("stone_coun")) +
                        textFor("socket_model_lingqulingshi_tishi"));
            // The whole reply is passed on, so observers can read its other fields themselves.
            engine::post("get_day_stone", &reply);
            break;
        }
        case 2: showText("message_content_INSUFFICIENT_INGOT"); break;
        case 3: showText("message_content_NOT_ENOUGH_VIP_LEVEL"); break;
        default: break;
    }
    forgetGift();
    return 1;
}

int Module_Mobile::procPlayer_get_xian_ling_gift(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {6,
         {call([](Dictionary& r) {
              // With a "get_count" of 3 the message is the success text, then "3：", then the unit.
              showMessage(textFor("ling_qu_JL_xian_ling_SUCCESS") + longLongToString(r.u8("get_count")) + "：" +
                          textFor("DAN_WEI_GE"));
          }),
          post("player_get_xian_ling_gift")}},
        {1, {show("ling_qu_JL_xian_ling_FAILED")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_Mobile::procFeed_pet_animal(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        // Only an ingot feeding ("type" 1) is paid for: a coin feeding books nothing.
        {6,
         {call([](Dictionary& r) {
              // This books the spend confirmed for the request being answered, so it has to run
              // before endReply, which drops the spend. The refusals below book nothing and leave
              // the dropping to endReply.
              if (r.u8("type") == 1) UserinfoModel::getInstanceModel()->clearWillSpend();
          }),
          call([](Dictionary& r) {
              const std::string exp = longLongToString(r.i32("award_exp"));
              // Values 1 and 2 have their own texts around the experience; any other value, a
              // plain feeding included, shows the experience word with "+" and the number.
              switch (r.u8("is_lucky")) {
                  case 1: showMessage(textFor("YGHL_baoji_exp") + exp + textFor("YGHL_pei_yang_chi_shu")); break;
                  case 2: showMessage(textFor("YGHL_dabaoji_exp") + exp + textFor("YGHL_pei_yang_chi_shu")); break;
                  default: showMessage(textFor("user_experience") + "+" + exp); break;
              }
          }),
          post("feed_pet_animal")}},
        {1, {show("YGHL_FAILED")}},
        {58, {show("YGHL_TOO_MUCH_EXP")}},
        {59, {show("message_content_INSUFFICIENT_INGOT")}},
        {60, {show("lie_yao_NO_ENOUGH_COIN")}},
        {61, {show("DENG_JI_BU_ZU")}},
        {62, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}},
        {63, {show("YI_JING_SHI_ZUI_GAO_DENG_JI")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_Mobile::procIncense(Dictionary& reply) {
    std::string zhufu, lingqu;
    // A reply without a code reads as -1 and falls to the default, as an unknown code does.
    switch (codeOf(reply).value_or(-1)) {
        case 6:
            zhufu = textFor("ling_qu_JL_exp_buff");
            lingqu = textFor("bai_guan_ti_shi");
            break;
        case 16: showText("message_content_INSUFFICIENT_INGOT"); break;
        case 64: showText("bai_guan_OFFERINGS_NO_EXIST"); break;
        case 65: showText("YGHL_COUNT_USED"); break;
        case 66: showText("message_content_NOT_ENOUGH_VIP_LEVEL"); break;
        case 67: showText("YGHL_INSUFFICIENT_SKILL"); break;
        default: break;
    }
    // Posted after failures too, with both texts empty, so whoever waits for the outcome always
    // hears of it. The reason has by then been shown above.
    postIncense(zhufu, lingqu);
    return 1;
}

// Uses the same codes as procIncense plus 80 and 81, but hands the reason to the observer. On a
// listed failure "zhufu" holds the reason and "lingqu" stays empty; an unknown code leaves both
// empty.
int Module_Mobile::procFaction_incense(Dictionary& reply) {
    // The failures travel in "zhufu" for the incense list to show; nothing is shown here.
    std::string zhufu, lingqu;
    switch (codeOf(reply).value_or(-1)) {
        case 6:
            zhufu = textFor("user_bless");
            lingqu = textFor("socket_model_shengxiang_lingqi");
            break;
        case 16: zhufu = textFor("message_content_INSUFFICIENT_INGOT"); break;
        case 64: zhufu = textFor("bai_guan_OFFERINGS_NO_EXIST"); break;
        case 65: zhufu = textFor("YGHL_COUNT_USED"); break;
        case 66: zhufu = textFor("message_content_NOT_ENOUGH_VIP_LEVEL"); break;
        case 67: zhufu = textFor("YGHL_INSUFFICIENT_SKILL"); break;
        case 80: zhufu = textFor("socket_model_MEMBER_NO_EXIST"); break;
        case 81: zhufu = textFor("socket_model_FACTION_NO_EXIST"); break;
        default: break;
    }
    postIncense(zhufu, lingqu);
    return 1;
}

int Module_Mobile::procGet_peach(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {6, {call([](Dictionary& r) {
             const std::int32_t exp = r.i32("exp");
             // No experience has two meanings, told apart by "is_win": a win shows the text for a
             // full level and still counts as a success for observers, while a lost fight shows
             // its text and posts nothing.
             if (exp == 0 && r.i32("is_win") != 0) {
                 showText("YYZZ_deng_ji_yi_man");
                 engine::post("getpeach_infoSuccess");
             } else if (exp == 0) {
                 showText("socket_model_wei_neng_zhansheng_guaiwu");
             } else {
                 // Large amounts are shortened by peachAmount, so 1,234,567 appears as 123 with
                 // the ten-thousands unit.
                 showMessage(textFor("user_experience") + "+" + peachAmount(exp));
                 engine::post("getpeach_infoSuccess");
             }
         })}},
        {75, {show("ZCSF_FAILED")}},
        {76, {show("socket_model_zhai_xian_tao_NOT_ENOUGH_PEACH_COUNT")}},
        {77, {show("socket_model_zhai_xian_tao_WAR_CD")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_Mobile::procHarvest(Dictionary& reply) {
    // Being compile-time constants, these can serve as case labels inside the lambda below without
    // being captured.
    constexpr int kTokenHarvest = 125, kCoinHarvest = 124;
    static const std::vector<Outcome> outcomes = {
        {6,
         {call([](Dictionary& r) {
              switch (r.u8("type")) {
                  case kTokenHarvest: showText("YYZZ_huodexianling"); break;
                  case kCoinHarvest: {
                      const std::int32_t coin = r.i32("coin");
                      // With no coins gained the text is empty, and showMessage is called with it
                      // all the same; the experience branch below does likewise.
                      showMessage(coin > 0 ? textFor("user_coin") + ":＋" + longLongToString(coin) + "  "
                                           : std::string());
                      break;
                  }
                  default: {
                      // Read as an unsigned 64-bit value, so it is written with std::to_string and
                      // tested against 0, not for being positive.
                      const std::uint64_t exp = r.u64("exp");
                      showMessage(exp != 0 ? textFor("user_experience") + ":＋" + std::to_string(exp) : std::string());
                      break;
                  }
              }
          }),
          post("harvest")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_Mobile::procGet_moral_award(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {6, {call([](Dictionary&) {
             Dictionary* moral = model()->getplayer_moral_info();
             // The level comes from the moral record in the user model, not from the reply.
             // Without that record it is 0, so the message is just the success text and the notice
             // below carries null.
             const int level = moral ? moral->u8("cur_level") : 0;
             std::string message = textFor("LQDH_SUCCESS");
             if (level >= 1 && level <= 11) {
                 // Level 3 reads index 2 and adds "1120", the fame word, ",8000" and the skill
                 // word. A level outside the table keeps the short message.
                 const MoralAward& a = kMoralAwards[level - 1];
                 message += a.fame + textFor("user_fame") + a.skill + textFor("user_skill");
             }
             showMessage(message);
             engine::post("get_moral_award", moral);
         })}},
        {190, {show("LQDH_SERRLEVEL")}},
        {191, {show("LQDH_NOTENOUGH")}},
        {192, {show("LQDH_HASGET")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}
