// The replies of the skill books.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"player_forbidden_book_info"},
    {"explore_forbidden_book"},
    {"player_skill_book_pack"},
    {"player_can_juan_pack"},
};

// Nothing reads kRows; it exists so that its initialiser registers the four replies during static
// initialisation, without any explicit call.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts});

}  // namespace
