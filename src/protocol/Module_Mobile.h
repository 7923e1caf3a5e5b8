#pragma once
// Module 100 "mobile": its request builders and its reply processors.

#include "engine/core/Object.h"
#include "protocol/ProcessorTable.h"
#include "protocol/RequestBuilders.h"

class Module_Mobile : public engine::Object, public MobileRequests {
public:
    static constexpr int kModuleId = 100;
    static Module_Mobile* getInstance();
    ProcessorTable& processors() { return processors_; }

private:
    Module_Mobile();
    ProcessorTable processors_{kModuleId};
};
