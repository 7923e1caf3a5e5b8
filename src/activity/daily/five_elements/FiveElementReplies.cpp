// The replies of the five-element slot draw.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// The posted names are the exact strings that FiveElementScene and FiveElementBagScene observe, so
// a name changed on one side alone leaves the screen without its data.
const ProcessorTable::PostRow kPosts[] = {
    {"laba_info", "five_element_laba_info"},
    {"get_pack_five_elements_equip_list", "five_element_get_pack_five_elements_equip_list"},
};

// Only code 6 posts to the scene. Each other code listed just shows a message, so the scene's
// counts and score stay as they were.
const ResultTable kResults[] = {
    {"laba_draw",  // 174
     {{6, {bookSpend, post("five_element_laba_draw")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {115, {show("lie_yao_NO_ENOUGH_TIMES")}},
      {224, {show("WU_XING_BEI_BAO_MANG")}}}},
    {"exchange_laba_box",  // 175
     {{6, {post("five_element_exchange_laba_box")}}, {19, {show("BEI_BAO_YI_MANG")}}, {225, {show("JI_FEN_BU_ZU")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
