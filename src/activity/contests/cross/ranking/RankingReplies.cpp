// The replies of the arena's group ranking that are only posted.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_player_stss_group_score"},
    {"get_stss_score_rank"},
};

const bool kCrossRows [[maybe_unused]] = registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts});

}  // namespace
