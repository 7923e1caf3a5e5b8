#pragma once
// The dispatcher: one short-lived handler per decoded reply, which hands the reply to its
// module's and action's processors.

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "messages/Catalogue.h"

class ProtocalHandler {
public:
    ProtocalHandler(int actionId, int moduleId, engine::Dictionary* reply)
        : reply_(reply), actionId_(actionId), moduleId_(moduleId) {}

    /// Calls the processors of the reply's action; ids without an action do nothing.
    void handle();

    /// Makes the game link hand every decoded reply to a handler (done on first use of
    /// either module).
    static void install();

    /// The processors the dispatch table names for an action ("proc" + its name with the
    /// first letter upper-cased; get_courtyard_pet_list has a second one).
    static std::vector<std::string> processorNames(const messages::Action& action);

private:
    engine::Dictionary* reply_;
    int actionId_;
    int moduleId_;
};
