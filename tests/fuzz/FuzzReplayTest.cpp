// Every input the fuzzers ever found is replayed here for good, through the same body the
// fuzz target runs. A findings folder without a body here fails, so none is forgotten.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CodecFuzz.h"
#include "InputFuzzBodies.h"
#include "LinkFuzzBodies.h"
#include "ProtocolFuzzBodies.h"

namespace {

namespace fs = std::filesystem;
using Body = int (*)(const std::uint8_t*, std::size_t);

// Both tests read this one table, built on the first call. Each key is also the name of a folder
// under FUZZ_FINDINGS, so the two must match exactly. The codec lambdas capture nothing, so they
// convert to Body, and the comma operator supplies the 0 that Body has to return.
const std::map<std::string, Body>& bodies() {
    static const std::map<std::string, Body> table = {
        {"fuzz_framing", linkfuzz::framing},
        {"fuzz_template_decoder", linkfuzz::templateDecoder},
        {"fuzz_codec_unpack", [](const std::uint8_t* d, std::size_t n) { return codecfuzz::unpackOne(d, n), 0; }},
        {"fuzz_codec_pack", [](const std::uint8_t* d, std::size_t n) { return codecfuzz::packOne(d, n), 0; }},
        {"fuzz_plist", inputfuzz::plistReader},
        {"fuzz_account_answer", inputfuzz::accountAnswer},
        {"fuzz_store_rows", inputfuzz::storeRows},
        {"fuzz_text_format", inputfuzz::textFormat},
        {"fuzz_reply_dispatch", protocolfuzz::replyDispatch},
    };
    return table;
}

// A file that cannot be opened gives an empty vector, so its body then runs with size 0.
std::vector<std::uint8_t> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FuzzFindings, EveryFindingsFolderHasItsTarget) {
    // Without an error code the iterator throws when the findings root is missing, which fails the
    // test.
    for (const auto& entry : fs::directory_iterator(FUZZ_FINDINGS)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(bodies().count(entry.path().filename().string())) << entry.path();
        }
    }
}

TEST(FuzzFindings, EveryKeptInputStaysHarmless) {
    std::size_t replayed = 0;
    for (const auto& [target, body] : bodies()) {
        std::error_code ec;
        // A target that has no folder sets `ec` and gives an empty range, so it is passed over.
        for (const auto& entry : fs::directory_iterator(fs::path(FUZZ_FINDINGS) / target, ec)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
            SCOPED_TRACE(entry.path().string());
            auto bytes = readAll(entry.path());
            // The returned int says nothing here; an input counts as harmless when the body comes
            // back without a crash or a failed check.
            body(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    RecordProperty("replayed", static_cast<int>(replayed));
}
