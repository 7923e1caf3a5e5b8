// The replies the alliance hubs read.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// A row's second string is the notification name the hub observes; a row with one string posts
// under its own.
const ProcessorTable::PostRow kPosts[] = {
    {"is_new_faction_member"},
    {"get_player_faction_level", "player_faction_level"},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts});

}  // namespace
