// The status the cross-server hub reads.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_st_super_sport_status"},
};

const bool kCrossRows [[maybe_unused]] = registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts});

}  // namespace
