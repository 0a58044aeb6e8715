// Replays the fuzzer's seeds, and the cases that it has found, which are kept among them.

#include <fstream>
#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size);

namespace server {
namespace {

TEST(FuzzCases, NoneFailsTheServer) {
    std::ifstream seeds(VZ_FUZZ_SEEDS);
    int cases = 0;
    for (std::string line; std::getline(seeds, line); ++cases) {
        std::ranges::replace(line, '|', '\n');
        EXPECT_EQ(LLVMFuzzerTestOneInput(line.data(), line.size()), 0) << line;
    }
    EXPECT_GT(cases, 0) << "no cases in " << VZ_FUZZ_SEEDS;
}

}  // namespace
}  // namespace server
