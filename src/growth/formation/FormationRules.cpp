/*
 * Calculates the formation editor's rules from its arguments alone and keeps nothing between
 * calls. A drop takes two steps: reportOfDrop turns where a drag ended into a grid id and an
 * action, and requestOfReport turns a reported grid id, action and role into the deploy request.
 * Ids and indexes out of range give a default value, not an error.
 */
#include "growth/formation/FormationRules.h"

#include <cstdlib>

#include "records/JsonRead.h"
#include "widget/util/TextFormat.h"

namespace formation {

std::array<bool, kGridCount> sealedPositions(int level, const Json::Value& gridTemplate) {
    std::array<bool, kGridCount> sealed{};
    if (!gridTemplate.isArray()) return sealed;
    for (int i = 0; i < kGridCount; ++i) {
        // A shorter template describes fewer positions; those it leaves out are open.
        if (static_cast<Json::ArrayIndex>(i) >= gridTemplate.size()) break;
        const std::string required = json::text(gridTemplate[static_cast<Json::ArrayIndex>(i)], "require_level");
        // A required level of "20" seals the position at level 19 and opens it at 20. Text without
        // a leading number reads as 0.
        sealed[static_cast<std::size_t>(i)] = level < std::atoi(required.c_str());
    }
    return sealed;
}

std::array<int, kGridCount> attackBadges(const std::array<bool, kGridCount>& occupied) {
    std::array<int, kGridCount> badges{};
    int next = 1;
    // With grids 2, 5 and 9 occupied the badges are 1, 2 and 3; a seventh occupied position keeps
    // 0.
    for (std::size_t i = 0; i < occupied.size() && next <= kBadgeCount; ++i)
        if (occupied[i]) badges[i] = next++;
    return badges;
}

Point gridPosition(int gridId, int height) {
    static constexpr int kColumns[] = {461, 269, 77};
    const int index = gridId - 1;
    if (index < 0 || index >= kGridCount) return {};
    const int row = index % 3;
    // Grid 5 has index 4, so column 269 and the middle row: y is 200 at height 600.
    const int y = row == 0 ? 2 * height / 3 : row == 1 ? height / 3 : 0;
    return {kColumns[index / 3], y};
}

Point benchPosition(int index, int height) {
    static constexpr int kColumns[] = {94, 233, 372, 511};
    if (index < 0 || index >= kBenchCount) return {};
    return {kColumns[index % 4], index < 4 ? height - 164 : height - 285};
}

std::string shownName(const std::string& roleName) {
    if (GHRegex::lengthOfStringUTF8(roleName) <= kNameChars) return roleName;
    return GHRegex::substrWithStringUTF8(roleName, 0, kNameChars) + "...";
}

std::optional<DropReport> reportOfDrop(const DropSite& site) {
    // A grid target is tested first, so it wins over a bench head.
    if (site.targetGrid > 0) return DropReport{site.targetGrid, kPutOn, false};
    if (site.fromGrid && site.overBenchHead) {
        if (site.benchHeadEmpty) return DropReport{site.originGrid, kTakeOff, false};
        // A filled bench head swaps in: its role is put on the grid the drag left.
        return DropReport{site.originGrid, kPutOn, true};
    }
    return std::nullopt;
}

std::optional<DeployRequest> requestOfReport(int gridId, int action, std::uint32_t roleId) {
    switch (action) {
        case kPutOn:
        case kSubstitute: return DeployRequest{true, gridId, roleId};
        case kTakeOff: return DeployRequest{false, gridId, 0};
        default: return std::nullopt;
    }
}

}  // namespace formation
