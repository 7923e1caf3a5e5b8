// The replies of the fortune rune.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"rune_list"},
};

// Code 0 books the spend and then posts the reply; 1 and 186 only show a message, so the scene's
// prices and count stay as they were.
const ResultTable kResults[] = {
    {"rune_use",  // 132
     {{0, {bookSpend, post("rune_use")}},
      {1, {show("ZCSF_FAILED")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"batch_rune_use",  // 133
     {{0, {bookSpend, post("batch_rune_use")}},
      {1, {show("ZCSF_FAILED")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}}}},
};

// Registration happens while this constant is initialised; nothing here reads its value.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
