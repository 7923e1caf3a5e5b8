// The replies of the cross-server training rooms that are only posted.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_st_practice_room_info"}, {"st_practice_sit_down"},          {"buy_st_practice_rob_times"},
    {"get_st_practice_room_exp"},  {"player_leave_st_practice_seat"},
};

const bool kCrossRows [[maybe_unused]] = registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts});

}  // namespace
