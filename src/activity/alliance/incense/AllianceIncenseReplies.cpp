// The replies of the incense to the alliance god.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"faction_god_info", "OfferingGodMessage"},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts});

}  // namespace
