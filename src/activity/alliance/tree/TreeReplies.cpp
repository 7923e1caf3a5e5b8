// The replies of the cross-server alliance's tree.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// XmTreeLayer observes the first four names and MengYouLayer the last two, by exactly these
// strings, so a name has to change in both places.
const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_st_union_tree_info"}, {"choose_wish_item"},  {"start_bless"},
    {"player_get_tree_gift"},   {"need_bless_player"}, {"bless_st_union_player"},
};

const bool kCrossRows [[maybe_unused]] = registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts});

}  // namespace
