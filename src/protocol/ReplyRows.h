#pragma once
// A feature's reply processors, kept in its own folder. A feature lists the rows of its own
// actions in a file beside its scenes and registers them at start-up:
//
//     const ResultTable kResults[] = {
//         {"player_sell_item", {{14, {show("chu_shou_ACTION_SUCCESS"), post("player_sell_item")}}}},
//     };
//     const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.results = kResults});
//
// The module adds the registered rows to its processor table after its own rows, each
// registration's rows in the order of the fields below (posts, scene rows, replies taken no
// action on, result tables, processors that are code), so that an action with several
// processors runs them in the order its feature lists them. An action belongs to one place:
// the module's own tables or one feature's rows. The rows must outlive the program's start-up
// (arrays at namespace scope).

#include <span>
#include <vector>

#include "engine/core/Value.h"
#include "protocol/ProcessorTable.h"
#include "protocol/ReplyScene.h"
#include "protocol/ResultTable.h"

namespace replies {

/// A reply handed straight to the scene on screen; the scene of that kind takes it, every
/// other scene ignores it.
struct SceneRow {
    const char* action;
    SCENETYPE scene;
    DATATYPE data;
};

/// A processor that is code.
struct CodeRow {
    const char* action;
    int (*processor)(engine::Dictionary& reply);
};

/// The rows of one feature for one module.
struct ReplyRows {
    std::span<const ProcessorTable::PostRow> posts = {};
    std::span<const SceneRow> toScene = {};
    std::span<const char* const> ignored = {};  // replies taken no action on
    std::span<const ResultTable> results = {};
    std::span<const CodeRow> code = {};
};

/// Keeps a feature's rows for the module; true, so that a file can keep the answer in a
/// constant.
bool registerReplyRows(int moduleId, const ReplyRows& rows);

/// Adds the rows to a processor table, in the order above.
void addRows(ProcessorTable& table, const ReplyRows& rows);
/// Adds every registered feature's rows for the module.
void addRegisteredRows(int moduleId, ProcessorTable& table);
/// The result tables the features registered for the module.
std::vector<const ResultTable*> registeredResultTables(int moduleId);

/// Posts the reply under the action's name whatever its code, and books the pending spend on
/// code 6 (the paid searches and the fortune dice's reroll).
int postBookingSpendOnSuccess(const char* action, engine::Dictionary& reply);

}  // namespace replies
