// The skill book screen takes its entry of the function hall, and stands on the contact sheet
// as a player reaches it: the hub, the function hall scrolled down, the skill book icon, the first land and
// a search; the batch search's confirmation; and the two bags from the bars.

#include <string>

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/skill_books/SkillBookScene.h"

namespace {

const bool kSkillBookEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::SkillBookScene, []() -> BasicScene* { return SkillBookScene::create(); });

constexpr const char* kToSkillBooks =
    "reach hub\n"
    "tap 功能大厅\n"
    "wait 2s\n"
    "swipe up\n"  // the icon stands in the hall's lower rows
    "wait 1s\n"
    "tap icon_jdzs.png\n"
    "expect 批量搜索\n"
    "wait 1s\n";

}  // namespace

COMPANION_SCREEN_JOURNEY("skill_books", std::string(kToSkillBooks) +
                                            "tap skill_book_men_world_sel.png\nexpect 可获得：\ntap 搜索\n"
                                            "expect 烈火诀残卷\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("skill_books_confirm", std::string(kToSkillBooks) +
                                                    "tap skill_book_men_world_sel.png\nexpect 可获得：\n"
                                                    "tap 批量搜索\nexpect 您确认花费20元宝\n");
COMPANION_SCREEN_JOURNEY("skill_book_bag", std::string(kToSkillBooks) + "tap text_jnsbg.png\nexpect 3/40\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("book_slice_bag", std::string(kToSkillBooks) +
                                               "tap text_jnsbg.png\nexpect 3/40\nwait 1s\n"
                                               "tap text_cjbg.png\nexpect 2/60\nwait 1s\n");
