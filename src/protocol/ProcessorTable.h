#pragma once
// The reply processors of one module, by action. The dispatcher runs an action's processors
// in the order they were added (get_courtyard_pet_list has two); an action that has none yet
// is logged and dropped.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

class ProcessorTable {
public:
    /// A processor takes the decoded reply; its result is not read.
    using Processor = std::function<int(engine::Dictionary& reply)>;

    explicit ProcessorTable(int moduleId) : moduleId_(moduleId) {}

    /// Adds a processor for an action id.
    void add(int actionId, Processor processor);
    /// Adds a processor for an action named in the catalogue; false for an unknown name.
    bool add(std::string_view actionName, Processor processor);
    void clear() { processors_.clear(); }
    std::size_t count(int actionId) const;

    /// Runs the action's processors with the reply.
    void run(int actionId, engine::Dictionary& reply) const;

private:
    int moduleId_;
    std::map<int, std::vector<Processor>> processors_;
};
