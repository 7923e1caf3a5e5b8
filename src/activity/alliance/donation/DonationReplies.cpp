// The replies of the cross-server alliance's donation.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_st_union_donate_list"},
    {"st_union_donate"},
};

const bool kCrossRows [[maybe_unused]] = registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts});

}  // namespace
