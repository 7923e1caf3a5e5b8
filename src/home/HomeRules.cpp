/*
 * Holds the home hub's tables and turns game values into picture names, widths and positions. The
 * functions depend on nothing but their arguments and constant tables, so the layers can call them
 * in any order. Picture lookups arrive as a predicate; HomeTopLayer passes the texture cache, and
 * an empty predicate counts as the picture being present.
 */
#include "home/HomeRules.h"

#include <cmath>

#include "engine/core/Value.h"

namespace home {

const char* additionImage(int type) {
    switch (type) {
        case 170: return "buff_JLCP.png";
        case 171: return "buff_XZZF.png";
        default: return "buff_WSZF.png";
    }
}

std::vector<BuffIcon> buffIcons(const engine::Dictionary* list) {
    std::vector<BuffIcon> icons;
    if (!list) return icons;
    // Records sit under the keys "0", "1", "2" and so on; the first missing key ends the list, so
    // records after a gap are not read.
    for (std::size_t i = 0;; ++i) {
        const engine::Dictionary* record = list->dict(std::to_string(i));
        if (!record) break;
        if (record->i32("addition_status_value") == 0) continue;
        // The x comes from the icons kept so far: with values 10, 0 and 5 the third record lands
        // at 64, not 128.
        icons.push_back(
            {additionImage(record->u8("addition_status_type")), static_cast<float>(icons.size()) * kBuffIconStep});
    }
    return icons;
}

float powerBarWidth(int current, int maximum) {
    // Tested before the maximum, so 0 of 0 gives an empty bar. Otherwise 96 of 200 gives 0.48 *
    // 400 = 192, and 250 of 200 is held at 400.
    if (current <= 0) return 0;
    if (maximum <= 0) return kPowerBarWidth;
    const double ratio = static_cast<double>(current) / maximum;
    return static_cast<float>(std::min(ratio, 1.0) * kPowerBarWidth);
}

VipLayout vipLayout(int level, const std::function<bool(const std::string&)>& pictureExists) {
    VipLayout layout;
    // Level 12 gives the digits 1 and 2 and the wider placement. Level 100 gives a tens value of
    // 10; if that picture is missing, the wider placement stays and the units digit 0 is shown.
    const int tens = level / 10;
    if (tens != 0) {
        layout.word = {-14, 0};
        layout.unitsX = 26;
        std::string picture = "font_" + std::to_string(tens) + ".png";
        if (!pictureExists || pictureExists(picture)) layout.tensPicture = std::move(picture);
    } else {
        layout.word = {-7, 0};
        layout.unitsX = 19;
    }
    // A negative level would name "font_-3.png": show its digit without the sign.
    layout.unitsPicture = "font_" + std::to_string(std::abs(level % 10)) + ".png";
    return layout;
}

std::string avatarPicture(int mainRoleId, const std::function<bool(const std::string&)>& pictureExists) {
    std::string picture = "avator_" + std::to_string(mainRoleId) + ".png";
    if (pictureExists && !pictureExists(picture)) return kDefaultAvatar;
    return picture;
}

int dragDistance(engine::Vec2 from, engine::Vec2 to) { return pressDistance(to.x - from.x, to.y - from.y); }

const std::vector<EntryButton>& middleButtons() {
    // Tags are what a press reports, not row numbers: the fifth button has tag 5 and the sixth has
    // tag 4.
    static const std::vector<EntryButton> buttons = {
        {0, "home_ling_qu_jiang_li", "btn_LQJL.png"},       {1, "home_gong_neng_da_ting", "btn_GNDT.png"},
        {2, "home_bang_pai_huo_dong", "btn_BPHD.png"},      {3, "home_jing_cai_huo_dong", "btn_JCHD.png"},
        {5, "home_xian_meng_huo_dong", "btn_Xianmeng.png"}, {4, "XIAN_JIE_HUO_DONG", "btn_XJHD.png"},
    };
    return buttons;
}

const std::vector<EntryButton>& bottomTabs() {
    static const std::vector<EntryButton> tabs = {
        {0, "home_bei_bao", "icon_BB.png"},
        {1, "home_cang_ku", "icon_CK.png"},
        {2, "home_fu_ben_sao_dang", "icon_FBSD.png"},
        {3, "BU_ZHEN", "icon_BZ.png"},
    };
    return tabs;
}

float bottomTabX(int index, float visibleWidth) {
    // The cast comes before the division, so the step is a whole number: a width of 750 gives 714
    // / 4 = 178 and tabs at 101, 279, 457 and 635.
    const int step = static_cast<int>(visibleWidth - 36) / 4;
    return static_cast<float>(101 + index * step);
}

const std::vector<HallIcon>& hallIcons() {
    using G = HallGate;
    // Tags have to stay unique because hallIconByTag returns the first match; states may repeat,
    // as 25 does.
    static const std::vector<HallIcon> icons = {
        {9, "icon_XZS.png", 4, G::Function, 64},   {4, "icon_BGG.png", 3, G::Function, 55},
        {10, "icon_ZXT.png", 1, G::Function, 56},  {8, "icon_YYZZ.png", 0, G::Function, 15},
        {11, "icon_SMSR.png", 5, G::Function, 42}, {0, "icon_JXGZ.png", 6, G::Function, 54},
        {1, "icon_XCTJ.png", 7, G::Function, 70},  {12, "icon_YGHL.png", 8, G::Function, 60},
        {5, "icon_ZCSF.png", 9, G::Function, 26},  {13, "icon_LY.png", 10, G::Function, 86},
        {2, "icon_LM.png", 11, G::Function, 85},   {14, "icon_lieming.png", 12, G::Level, 0},
        {7, "icon_JBP.png", 13, G::None, 0},       {-1, "icon_DXJL.png", 14, G::MoralAward, 0},
        {22, "icon_WXTY.png", 16, G::None, 0},     {20, "icon_slsg.png", 17, G::None, 0},
        {23, "icon_hdxk.png", 18, G::None, 0},     {24, "icon_jdzs.png", 19, G::None, 0},
        {25, "icon_fish.png", 20, G::None, 0},     {25, "icon_pet_house.png", 21, G::None, 0},
        {25, "icon_pet_task.png", 22, G::None, 0},
    };
    return icons;
}

const HallIcon* hallIconByTag(int tag) {
    for (const HallIcon& icon : hallIcons())
        if (icon.tag == tag) return &icon;
    return nullptr;
}

bool showsMoralAward(const engine::Dictionary* moralRecord) {
    return moralRecord && moralRecord->u8("is_get") == kMoralAwardReady && moralRecord->u8("cur_level") != 0;
}

}  // namespace home
