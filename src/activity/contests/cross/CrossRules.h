#pragma once
// Which icons the cross-server hub shows, free of nodes.

#include <string_view>
#include <vector>

namespace cross {

/// The championship status at which the contest icon leads to the gods-and-demons bets.
inline constexpr int kGodsAndDemonsStatus = 23;
/// The function states that show the escort icon and the contest icon.
inline constexpr int kEscortFunction = 16;
inline constexpr int kContestFunction = 15;

/// The icons' tags, which decide what a press opens.
enum HubTag : int { kEscort = 1, kGodsAndDemons = 2, kArena = 3, kStore = 4, kTraining = 5 };

struct HubIcon {
    int tag;
    std::string_view image;  // compared by its text, not by where the text lies
    bool operator==(const HubIcon&) const = default;
};

/// The hub's icons in their order: the escort while its function is open, the one contest
/// icon the status picks while the contests' function is open, the store and the training
/// rooms always.
std::vector<HubIcon> hubIcons(bool escortOpen, bool contestOpen, int status);

}  // namespace cross
