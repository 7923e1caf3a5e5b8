#pragma once
// The rules of the formation editor (布阵), free of nodes: which grid positions a player's
// level opens, the attack-order badges, where positions and bench heads stand, how the
// substitute's name is cut, which roles go where, and what a drop asks of the server.

#include <json/json.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace formation {

/// Positions of the battle grid, grid ids 1 to 9.
inline constexpr int kGridCount = 9;
/// Heads of the bench below the grid.
inline constexpr int kBenchCount = 8;
/// The grid id that stands for the substitute.
inline constexpr int kSubstituteGrid = 51;
/// Occupied positions that carry an attack-order badge.
inline constexpr int kBadgeCount = 6;
/// Characters of a role name the drop-down shows before "...".
inline constexpr std::size_t kNameChars = 10;

/// A role's "is_deploy".
enum Deploy : int { kOnBench = 0, kOnGrid = 1, kAsSubstitute = 2 };

/// What a drop reports to the scene.
enum DropAction : int { kPutOn = 0, kTakeOff = 1, kSubstitute = 2 };

/// Result codes of "up_super_deploy" and "down_super_deploy".
enum DeployResult : int {
    kDeployDone = 0,
    kMainRoleStays = 134,
    kLevelTooLow = 155,
    kNoSuchRole = 156,
    kGridFull = 163,
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

/// Whether each grid position (index grid id - 1) is sealed for the player's level: sealed
/// while the level is below the template's "require_level" of that position. A position the
/// template does not describe is open.
std::array<bool, kGridCount> sealedPositions(int level, const Json::Value& gridTemplate);

/// The attack-order badge of each position (index grid id - 1): the occupied positions in
/// grid-id order carry 1, 2, ... up to kBadgeCount; the others 0.
std::array<int, kGridCount> attackBadges(const std::array<bool, kGridCount>& occupied);

/// The lower-left corner of the position with `gridId` (1 to 9) in a grid layer `height` high:
/// three columns from the right, each filled top to bottom.
Point gridPosition(int gridId, int height);

/// The lower-left corner of bench head `index` (0 to 7) in a bench layer `height` high.
Point benchPosition(int index, int height);

/// A role name as the substitute drop-down shows it: at most ten characters, then "...".
std::string shownName(const std::string& roleName);

/// Where a drag ended, as the touch layer saw it.
struct DropSite {
    bool fromGrid = false;  // the drag began on the grid (else on the bench)
    int originGrid = 0;  // the grid id the drag began at (0 from the bench)
    int targetGrid = 0;  // the grid position under the finger, or 0
    bool overBenchHead = false;  // a bench head under the finger (only counted from the grid)
    bool benchHeadEmpty = false;
};

/// What the scene is told about a drop; `benchRole` says whether the role is the bench head's
/// under the finger (it takes the grid role's place) rather than the dragged one.
struct DropReport {
    int gridId = 0;
    DropAction action = kPutOn;
    bool benchRole = false;
    bool operator==(const DropReport&) const = default;
};

/// The report of a drop, or nothing when the drop asks nothing of the server.
std::optional<DropReport> reportOfDrop(const DropSite& site);

/// The request a report sends: "up_super_deploy" or "down_super_deploy", or none.
struct DeployRequest {
    bool up = true;  // up_super_deploy (else down_super_deploy)
    int gridId = 0;
    std::uint32_t roleId = 0;  // for up_super_deploy
    bool operator==(const DeployRequest&) const = default;
};
std::optional<DeployRequest> requestOfReport(int gridId, int action, std::uint32_t roleId);

}  // namespace formation
