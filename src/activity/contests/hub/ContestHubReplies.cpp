// The sign-up states the contest hub reads.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// GoodActivityScene observes these same three names.
const ProcessorTable::PostRow kPosts[] = {
    {"get_server_war_sign_up_state"},
    {"get_twin_dragons_sign_up_state"},
    {"get_new_top_war_sign_up_state"},
};

// Nothing reads this constant; its initialisation is what registers the rows, during static
// initialisation.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts});

}  // namespace
