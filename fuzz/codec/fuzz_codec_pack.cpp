// Feeds arbitrary requests, right and wrong, to the compiled encoders.
#include "CodecFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    codecfuzz::packOne(data, size);
    return 0;
}
