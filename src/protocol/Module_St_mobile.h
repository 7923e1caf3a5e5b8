#pragma once
// Module 200 "st_mobile", the cross-server module: its request builders and its reply
// processors.

#include "engine/core/Object.h"
#include "protocol/ProcessorTable.h"
#include "protocol/RequestBuilders.h"

class Module_St_mobile : public engine::Object, public St_mobileRequests {
public:
    static constexpr int kModuleId = 200;
    static Module_St_mobile* getInstance();
    ProcessorTable& processors() { return processors_; }

private:
    Module_St_mobile();
    ProcessorTable processors_{kModuleId};
};
