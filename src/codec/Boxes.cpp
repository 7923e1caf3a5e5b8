#include "codec/Boxes.h"

namespace codec {

namespace {
std::function<void(const char*)>& sink() {
    static std::function<void(const char*)> s;
    return s;
}
}  // namespace

void setLogSink(std::function<void(const char*)> s) { sink() = std::move(s); }

void log(const char* line) {
    if (sink()) sink()(line);
}

CCUShort::~CCUShort() { log(" ~CCUShort"); }

}  // namespace codec
