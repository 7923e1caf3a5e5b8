/*
 * Collects the reply rows that features register under a module id and later turns them into
 * processors in that module's table. Registration stores only the row struct, whose spans still
 * point at the feature's arrays, so their contents are first read when addRegisteredRows or
 * registeredResultTables runs.
 */
#include "protocol/ReplyRows.h"

#include <map>

#include "engine/core/Notifications.h"
#include "model/UserinfoModel.h"

namespace replies {

namespace {

/// The registrations, by module, in the order they came; made on first use, so that
/// features may register while the program starts.
std::vector<ReplyRows>& registered(int moduleId) {
    static std::map<int, std::vector<ReplyRows>> rows;
    return rows[moduleId];
}

}  // namespace

bool registerReplyRows(int moduleId, const ReplyRows& rows) {
    registered(moduleId).push_back(rows);
    return true;
}

void addRows(ProcessorTable& table, const ReplyRows& rows) {
    table.addPosts(rows.posts);
    for (const SceneRow& row : rows.toScene) {
        // Captures a copy of the row, so the processor does not depend on the loop's reference
        // when a reply arrives.
        table.add(row.action, [row](engine::Dictionary& reply) {
            handToScene(row.scene, row.data, reply);
            return 1;
        });
    }
    for (const char* action : rows.ignored) table.add(action, [](engine::Dictionary&) { return -1; });
    table.addResultTables(rows.results);
    for (const CodeRow& row : rows.code) table.add(row.action, row.processor);
}

void addRegisteredRows(int moduleId, ProcessorTable& table) {
    for (const ReplyRows& rows : registered(moduleId)) addRows(table, rows);
}

std::vector<const ResultTable*> registeredResultTables(int moduleId) {
    std::vector<const ResultTable*> tables;
    // Each address points into the feature's own array, so a later registration that grows the
    // vector does not move it.
    for (const ReplyRows& rows : registered(moduleId))
        for (const ResultTable& t : rows.results) tables.push_back(&t);
    return tables;
}

int postBookingSpendOnSuccess(const char* action, engine::Dictionary& reply) {
    // A reply without a code compares unequal to 6: nothing is booked, yet it is still posted.
    if (codeOf(reply) == 6) UserinfoModel::getInstanceModel()->clearWillSpend();
    engine::post(action, &reply);
    return 1;
}

}  // namespace replies
