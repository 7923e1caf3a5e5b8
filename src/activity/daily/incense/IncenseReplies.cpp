// The replies of the incense offering.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"get_remain_incense_times", "DukeGuanMessage"},
};

/// Replies taken no action on.
const char* const kIgnored[] = {"player_rulai_incense", "get_player_incense_type"};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .ignored = kIgnored});

}  // namespace
