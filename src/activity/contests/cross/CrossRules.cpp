/*
 * Picks the hub's icons in display order. With both functions open, status 23 gives tags 1, 2, 4,
 * 5 and another status, -1 included, gives 1, 3, 4, 5.
 */
#include "activity/contests/cross/CrossRules.h"

namespace cross {

std::vector<HubIcon> hubIcons(bool escortOpen, bool contestOpen, int status) {
    std::vector<HubIcon> icons;
    if (escortOpen) icons.push_back({kEscort, "icon_HSQJ.png"});
    if (contestOpen) {
        if (status == kGodsAndDemonsStatus) icons.push_back({kGodsAndDemons, "icon_SMDZ.png"});
        else icons.push_back({kArena, "icon_SMJJ.png"});
    }
    icons.push_back({kStore, "icon_XJSD.png"});
    icons.push_back({kTraining, "icon_practice.png"});
    return icons;
}

}  // namespace cross
