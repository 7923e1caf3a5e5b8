// The replies of the contests' sign-ups.

#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// A sign-up that succeeds comes back as result 6 in these four tables and sends out the same
// notice, kSignUpServerWar, so one observer on the page serves them. The other codes must be read
// per reply: FEI_BAO_MING_JIE_DUAN is 28 in the first two tables but 219 for the twin dragons.
const ResultTable kResults[] = {
    {"sign_up_server_war",  // 24
     {{6, {post(notice::kSignUpServerWar)}},
      {26, {show("CHONG_FU_BAO_MING")}},
      {27, {show("DENG_JI_BU_ZU")}},
      {28, {show("FEI_BAO_MING_JIE_DUAN")}}}},
    {"sign_up_world_faction_war",  // 25
     {{6, {post(notice::kSignUpServerWar)}},
      {26, {show("CHONG_FU_BAO_MING")}},
      {27, {show("DENG_JI_BU_ZU")}},
      {28, {show("FEI_BAO_MING_JIE_DUAN")}}}},
    {"sign_up_top_war",  // 26
     {{6, {show("BAO_MING_CHENG_GONG"), postNothing(notice::kSignUpServerWar)}},
      {29, {show("socket_model_baoming_SIGN_NOT_OPEN")}},
      {30, {show("socket_model_baoming_TEAM_IS_SIGN")}},
      {31, {show("socket_model_baoming_ERROR")}}}},
    {"sign_up_twin_dragons",  // 166
     {{6, {show("BAO_MING_CHENG_GONG"), post(notice::kSignUpServerWar)}},
      {26, {show("CHONG_FU_BAO_MING")}},
      {218, {show("BU_SHI_DUI_ZHANG")}},
      {219, {show("FEI_BAO_MING_JIE_DUAN")}},
      {220, {show("CHENG_YUAN_BU_ZU")}}}},
};

// Nothing reads this constant; it exists so that the rows register during static initialisation.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.results = kResults});

}  // namespace
