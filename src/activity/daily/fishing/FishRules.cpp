/*
 * Stateless lookups that turn a cast's result code into a text key and a catch into its display
 * line.
 */
#include "activity/daily/fishing/FishRules.h"

#include "records/TemplateData.h"

namespace fishing {

const char* refusalKey(int result) {
    switch (result) {
        case kBagFull: return "BEI_BAO_YI_MANG";
        case kNoHooks: return "YU_GOU_BU_ZU";
        case kFateBagFull: return "lie_ming_FATE_PACK_FULL";
        case kFiveElementBagFull: return "WU_XING_BEI_BAO_MANG";
        case kScrollBagFull: return "CAN_JUAN_BEI_BAO_YI_MANG";
        case kDragonBallGridsShort: return "LONG_ZHU_GE_ZI_BU_ZU";
        // A catch (6) ends here too, so callers must test for null before looking up a text.
        default: return nullptr;
    }
}

std::string catchText(const Json::Value& itemNames, std::int64_t itemId, std::int64_t number) {
    return templateName(itemNames, itemId) + "+" + std::to_string(number);
}

}  // namespace fishing
