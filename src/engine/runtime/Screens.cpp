/*
 * Keeps a process-wide list of named screens, filled by the two register functions through
 * ScreenRegistry::add, which refuses incomplete and repeated entries.
 */
#include "engine/runtime/Screens.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

ScreenRegistry& ScreenRegistry::shared() {
    // Built on first use, so registrations during static initialisation work in whatever order the
    // source files are initialised.
    static ScreenRegistry r;
    return r;
}

bool ScreenRegistry::add(ScreenEntry entry) {
    if (entry.name.empty() || (!entry.build && entry.journey.empty())) return false;
    // The first registration wins; the name of a later one is kept for duplicates().
    if (find(entry.name)) {
        logf("screen registered twice: %s", entry.name.c_str());
        duplicates_.push_back(entry.name);
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

std::vector<ScreenEntry> ScreenRegistry::all() const {
    // Sorts a copy, leaving registration order untouched.
    auto out = entries_;
    std::sort(out.begin(), out.end(), [](const ScreenEntry& a, const ScreenEntry& b) { return a.name < b.name; });
    return out;
}

// The pointer is into entries_, so a later add can invalidate it.
const ScreenEntry* ScreenRegistry::find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool registerScreen(std::string name, std::function<Scene*()> build, int settleFrames) {
    ScreenEntry e;
    e.name = std::move(name);
    e.build = std::move(build);
    e.settleFrames = settleFrames;
    return ScreenRegistry::shared().add(std::move(e));
}

bool registerScreenJourney(std::string name, std::string journey) {
    ScreenEntry e;
    e.name = std::move(name);
    e.journey = std::move(journey);
    return ScreenRegistry::shared().add(std::move(e));
}

}  // namespace engine
