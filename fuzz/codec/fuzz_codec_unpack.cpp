// Feeds arbitrary frames to the compiled decoders.
#include "CodecFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    codecfuzz::unpackOne(data, size);
    return 0;
}
