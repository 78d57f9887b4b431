// Every case in the fuzzers' corpora (the seeds and every crash a fuzzer found, kept as regression
// cases) through the same entry points, in the ordinary build: none may crash, and under the
// sanitizer build none may touch memory it should not.
#include "tests/fuzz/FuzzEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class FuzzCorpus : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzCorpus, EveryCaseIsReadOrRefusedWithoutACrash) {
    const fs::path folder = fs::path(CC_FUZZ_CORPORA) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int cases = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        GetParam().entry(bytes);
        ++cases;
    }
    EXPECT_GT(cases, 0) << "no cases in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzCorpus, ::testing::ValuesIn(fuzz::TARGETS),
                         [](const ::testing::TestParamInfo<fuzz::Target>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
