#pragma once
// Module 200 "st_mobile", the cross-server module: its request builders and its reply
// processors.
//
// Most processors post the reply or switch on its result code (StMobileReplies.cpp and each
// feature's own registration, protocol/ReplyRows.h); the members below do more: the
// cross-server login, the arena's award messages and the practice room list.

#include <vector>

#include "engine/core/Object.h"
#include "protocol/ProcessorTable.h"
#include "protocol/RequestBuilders.h"
#include "protocol/ResultTable.h"

class Module_St_mobile : public engine::Object, public St_mobileRequests {
public:
    static constexpr int kModuleId = 200;
    static Module_St_mobile* getInstance();
    ProcessorTable& processors() { return processors_; }

    /// Fills the processor table with every processor of the module (done at creation).
    void addProcessors();
    /// The result-code tables, the module's own and the features', for checks over all of them.
    static std::vector<const replies::ResultTable*> resultTables();

    using Dictionary = engine::Dictionary;

    int procGet_st_login_info(Dictionary& reply);
    int procSt_login(Dictionary& reply);
    int procStss_challenge(Dictionary& reply);
    int procGet_stss_rank_award(Dictionary& reply);
    int procGet_st_practice_rooms(Dictionary& reply);

private:
    Module_St_mobile();
    ProcessorTable processors_{kModuleId};
};
