/*
 * Turns reward dictionaries and ids into what a row needs: icon lists, texts, positions, title
 * keys and the kind of request to send. The end gift functions share one table, endValues(), and
 * one reader, endValue(), so the free-draw test, the icons and the result text agree on which
 * values count and in what order. Apart from that constant table nothing is kept between calls. A
 * null dictionary is accepted throughout and counts as having no values.
 */
#include "home/RewardRules.h"

#include <json/json.h>

#include "engine/core/Value.h"
#include "records/JsonRead.h"
#include "widget/util/Amounts.h"

namespace rewards {

std::optional<std::string> awardPicture(int awardType) {
    switch (awardType) {
        case 145: return "gift_COIN.png";
        case 147: return "gift_FAME.png";
        case 149: return "gift_SKILL.png";
        case 204: return "gift_INGOT.png";
        case 205: return "gift_STONE.png";
        case 206: return "gift_STATE_POINT.png";
        case 207: return "gift_BLOOD_ESSENCE.png";
        case 208: return "gift_XIAN_LING.png";
        case 209: return "gift_YUPAI_NUMBER.png";
        case 210: return "jl_LB_2.png";
        case 212: return "gift_NIMBUS.png";
        case 214: return "icon_daoyuan.png";
        case 215: return "icon_exploiy.png";
        default: return std::nullopt;
    }
}

// Unlike awardPicture() this always yields a picture: a type outside the listed ones, unknown
// types included, gets jl_LB_3.png.
std::string giftPackPicture(int giftType) {
    switch (giftType) {
        case 2:
        case 3:
        case 10:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 24: return "jl_LB_2.png";
        case 6:
        case 11:
        case 13: return "jl_LB_1.png";
        case 37:
        case 38: return "jl_LB_4.png";
        default: return "jl_LB_3.png";
    }
}

// Walks the keys "0", "1", "2" and so on up to the first one missing, so entries behind a gap in
// the numbering are not shown.
std::vector<RewardIcon> giftIcons(const engine::Dictionary* giftInfo, int rowGiftType) {
    std::vector<RewardIcon> icons;
    if (!giftInfo) return icons;
    for (std::size_t i = 0;; ++i) {
        const engine::Dictionary* reward = giftInfo->dict(std::to_string(i));
        if (!reward) break;
        const int type = reward->u8("info_type");
        const std::int64_t value = reward->i32("info_value");
        // An award with value 0 still gets its icon, but without a number under it.
        std::string caption = value == 0 ? std::string() : amountText(value);
        std::optional<std::string> picture;
        // A pack's picture depends on the row's gift type, not on the award type, and its value is
        // not shown as an amount.
        if (type == kAwardGiftPack) {
            picture = giftPackPicture(rowGiftType);
            caption.clear();
        } else {
            picture = awardPicture(type);
        }
        // Skipping before the push keeps the icons together, because x counts icons already
        // placed, not i. With types 145, an unknown one and 205, the two icons stand at x 10 and
        // 140.
        if (!picture) continue;
        icons.push_back({*picture, caption, static_cast<float>(icons.size()) * kIconStep + kIconLeft});
    }
    return icons;
}

const std::vector<EndValue>& endValues() {
    // The order here sets both the icon order and the word order of the result text. The table is
    // static, so the returned reference stays valid.
    static const std::vector<EndValue> values = {
        {"state_point", "gift_STATE_POINT.png", "user_state_point"},
        {"skill", "gift_SKILL.png", "user_skill"},
        {"xian_ling", "gift_XIAN_LING.png", "user_xian_ling"},
        {"fame", "gift_FAME.png", "user_fame"},
        {"nimbus", "gift_NIMBUS.png", "user_nimbus"},
        {"exp_buff", "end_gift_exp_buff.png", "ling_qu_JL_exp_buff"},
    };
    return values;
}

namespace {
/// An end gift value read at its field's width.
std::int64_t endValue(const engine::Dictionary& row, const char* field) {
    // The view makes the comparisons below compare characters; comparing the two char pointers
    // would compare addresses.
    const std::string_view f(field);
    if (f == "state_point" || f == "exp_buff") return row.i16(field);
    return row.i32(field);
}
}  // namespace

bool endGiftAllZero(const engine::Dictionary* row) {
    if (!row) return true;
    // Uses the same limit as endGiftIcons() and endGiftRewardText(): negative values count as
    // nothing, so a row is all zero exactly when it has no icons.
    for (const EndValue& v : endValues())
        if (endValue(*row, v.field) > 0) return false;
    return true;
}

std::vector<RewardIcon> endGiftIcons(const engine::Dictionary* row) {
    std::vector<RewardIcon> icons;
    if (!row) return icons;
    for (const EndValue& v : endValues()) {
        const std::int64_t value = endValue(*row, v.field);
        if (value < 1) continue;
        icons.push_back({v.picture, amountText(value), static_cast<float>(icons.size()) * kIconStep + kIconLeft});
    }
    return icons;
}

const char* bigButtonTitleKey(int endGiftId) {
    switch (endGiftId) {
        case 1:
        case 13: return "ling_qu_JL_big_butn1";
        case 4:
        case 16: return "ling_qu_JL_big_butn2";
        case 7: return "ling_qu_JL_big_butn3";
        default: return "button_LQ";
    }
}

std::string endGiftRewardText(const engine::Dictionary* row, const std::function<std::string(const char*)>& text) {
    std::string out;
    if (!row) return out;
    for (const EndValue& v : endValues()) {
        const std::int64_t value = endValue(*row, v.field);
        if (value <= 0) continue;
        out += text(v.labelKey) + " + " + amountText(value);
        if (std::string_view(v.field) != "nimbus") out += " ";
    }
    return out;
}

// With ingot 20 and buff 2 the numbers 20 and 2 are set between the four text pieces; a null row
// puts 0 in both places.
std::string doubleConfirmText(const engine::Dictionary* row, const std::function<std::string(const char*)>& text) {
    const std::int64_t ingot = row ? row->i16("ingot") : 0;
    const std::int64_t buff = row ? row->u8("buff") : 0;
    return text("ling_qu_JL_fan_bei1") + std::to_string(ingot) + text("ling_qu_JL_fan_bei2") +
           text("ling_qu_JL_fan_bei3") + std::to_string(buff) + text("ling_qu_JL_fan_bei4");
}

// Only fields present in the source are written, so a partial record leaves the target's other
// values as they were.
void copEndGiftData(engine::Dictionary* target, const engine::Dictionary* source) {
    if (!target || !source) return;
    for (const char* key :
         {"end_gift_id", "state_point", "skill", "xian_ling", "fame", "nimbus", "exp_buff", "ingot", "buff"})
        if (engine::Object* value = source->get(key)) target->set(key, value);
}

// Row 0 stands highest. For three rows the y values are 746, 473 and 200, in a container 1019
// high: the first lies one row height below the top and the last at kListFoot. The 73 is
// kRowHeight minus kListFoot, so it has to change with either of them.
float rowY(int i, int n) { return kRowHeight * static_cast<float>(n - i) - 73; }
float listHeight(int n) { return kRowHeight * static_cast<float>(n) + kListFoot; }

std::string entryName(const Json::Value& entries, std::int64_t id) {
    // Iterating a JSON object would visit its member values, so anything but an array is turned
    // away first. If ids repeat, the first match gives the name.
    if (!entries.isArray()) return {};
    for (const Json::Value& entry : entries)
        if (entry.isObject() && json::number(entry, "id") == id) return json::text(entry, "name");
    return {};
}

// Only the three negative ids are special; any other id, 0 included, is taken as a super gift. The
// stone state matters for the day stone row alone.
Collect collectionFor(int playerGiftId, int stoneState) {
    switch (playerGiftId) {
        case kSalaryId: return Collect::Salary;
        case kDayStoneId: return stoneState == 1 ? Collect::DayStone : Collect::Nothing;
        case kXianLingId: return Collect::XianLing;
        default: return Collect::SuperGift;
    }
}

}  // namespace rewards
