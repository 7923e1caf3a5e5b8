/*
 * Hands each libFuzzer input to linkfuzz::templateDecoder and returns its result.
 */
#include "LinkFuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return linkfuzz::templateDecoder(data, size);
}
