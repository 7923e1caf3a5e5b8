// The replies of the cross-server alliance's shop.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// The second name of a row is the one XmStoreLayer observes; changed here alone, it would leave
// the shop without its replies.
const ProcessorTable::PostRow kCrossPosts[] = {
    {"notify_get_st_union_shop_info", "get_st_union_shop_info"},
    {"notify_st_union_shop_exchange", "st_union_shop_exchange"},
};

const bool kCrossRows [[maybe_unused]] = registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts});

}  // namespace
