// Replays the fuzzer's seeds, and the cases that it has found, which are kept among them.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "server_support/ScratchContent.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size);

namespace server {
namespace {

// The fuzzer runs wherever it is started, so the replay runs in a folder of its own, which must stay empty.
TEST(FuzzCases, NoneFailsTheServerNorLeavesAFileBehind) {
    const server_support::ScratchContent elsewhere;
    const std::filesystem::path folder = elsewhere.Folder() / "run";
    std::filesystem::create_directory(folder);
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    std::ifstream seeds(VZ_FUZZ_SEEDS);
    int cases = 0;
    for (std::string line; std::getline(seeds, line); ++cases) {
        std::ranges::replace(line, '|', '\n');
        EXPECT_EQ(LLVMFuzzerTestOneInput(line.data(), line.size()), 0) << line;
    }
    EXPECT_GT(cases, 0) << "no cases in " << VZ_FUZZ_SEEDS;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::current_path(started);
}

}  // namespace
}  // namespace server
