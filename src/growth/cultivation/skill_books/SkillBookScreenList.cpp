// The skill book screen takes its entry of the function hall.

#include "growth/GrowthScenes.h"
#include "growth/cultivation/skill_books/SkillBookScene.h"

namespace {

const bool kSkillBookEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::SkillBookScene, []() -> BasicScene* { return SkillBookScene::create(); });

}  // namespace
