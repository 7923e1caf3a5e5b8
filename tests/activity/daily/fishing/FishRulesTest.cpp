/*
 * Checks which text key each refused cast gets and how a catch is named.
 */
#include <gtest/gtest.h>

#include "activity/daily/fishing/FishRules.h"

namespace {

TEST(FishRules, EachRefusedCastHasItsText) {
    struct Case {
        int result;
        const char* key;
    };
    // The last three codes have no key: 6, which the success replies carry, and 7 and 0, which the
    // rule does not know.
    for (const Case c : {Case{19, "BEI_BAO_YI_MANG"}, Case{115, "YU_GOU_BU_ZU"}, Case{198, "lie_ming_FATE_PACK_FULL"},
                         Case{224, "WU_XING_BEI_BAO_MANG"}, Case{228, "CAN_JUAN_BEI_BAO_YI_MANG"},
                         Case{230, "LONG_ZHU_GE_ZI_BU_ZU"}, Case{6, nullptr}, Case{7, nullptr}, Case{0, nullptr}}) {
        const char* key = fishing::refusalKey(c.result);
        if (!c.key) EXPECT_EQ(key, nullptr) << c.result;
        else EXPECT_STREQ(key, c.key) << c.result;
    }
}

TEST(FishRules, ACatchIsNamedFromTheItemsOrByItsId) {
    // Names are keyed by the id as text. An id that is not listed, or a null value instead of the
    // names, falls back to the number: 999 gives 999+1.
    Json::Value names;
    names["307"] = "仙灵果";
    EXPECT_EQ(fishing::catchText(names, 307, 2), "仙灵果+2");
    EXPECT_EQ(fishing::catchText(names, 999, 1), "999+1");
    EXPECT_EQ(fishing::catchText(Json::Value(), 307, 3), "307+3");
}

}  // namespace
