#pragma once
// The reply processors of one module, by action. The dispatcher runs an action's processors
// in the order they were added (get_courtyard_pet_list has two); an action that has none yet
// is logged and dropped.

#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace replies {
struct ResultTable;
}

class ProcessorTable {
public:
    /// A processor takes the decoded reply; its result is not read.
    using Processor = std::function<int(engine::Dictionary& reply)>;

    /// A reply posted as it came, under a notification name (the action's own name when none
    /// is given).
    struct PostRow {
        const char* action;
        const char* notification = nullptr;
    };

    explicit ProcessorTable(int moduleId) : moduleId_(moduleId) {}

    /// Adds a processor for an action id.
    void add(int actionId, Processor processor);
    /// Adds a processor for an action named in the catalogue; false for an unknown name.
    bool add(std::string_view actionName, Processor processor);
    /// Adds, for each row, a processor that posts the reply.
    void addPosts(std::span<const PostRow> rows);
    /// Adds, for each table, a processor that runs the steps of the reply's code. The tables
    /// must outlive this one.
    void addResultTables(std::span<const replies::ResultTable> tables);
    /// Adds, for each named member of `module`, a processor that calls it.
    template <class Module>
    void addMembers(Module& module,
                    std::span<const std::pair<const char*, int (Module::*)(engine::Dictionary&)>> members) {
        for (const auto& entry : members) {
            const auto member = entry.second;
            add(entry.first, [&module, member](engine::Dictionary& reply) { return (module.*member)(reply); });
        }
    }
    void clear() { processors_.clear(); }
    std::size_t count(int actionId) const;

    /// Runs the action's processors with the reply.
    void run(int actionId, engine::Dictionary& reply) const;

private:
    int moduleId_;
    std::map<int, std::vector<Processor>> processors_;
};
