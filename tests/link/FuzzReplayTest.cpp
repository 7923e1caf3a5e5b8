// Every input the fuzzers ever found is replayed here for good.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "LinkFuzzBodies.h"

namespace {

// Feeds each regular file in the target's folder to the body and ignores its return value, so a
// replay fails only if the body crashes, throws or records a failure.
void replay(const char* target, int (*body)(const std::uint8_t*, std::size_t)) {
    std::filesystem::path folder = std::filesystem::path(LINK_FUZZ_FINDINGS) / target;
    std::error_code ec;
    // With the error code overload, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        body(bytes.data(), bytes.size());
    }
}

}  // namespace

TEST(FuzzFindings, FramingInputsStayHarmless) { replay("fuzz_framing", linkfuzz::framing); }
TEST(FuzzFindings, DecoderInputsStayHarmless) { replay("fuzz_template_decoder", linkfuzz::templateDecoder); }
