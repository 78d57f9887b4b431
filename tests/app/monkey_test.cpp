// The monkey as CI and a tester run it: the same seed plays the same inputs, and a fault comes with
// a playscript that plays it again.
#include "tests/support/GameProcess.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines of the monkey's summary that neither measure time nor name its own files.
std::vector<std::string> summary(const std::string& output) {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("monkey: ") && line.find("slowest frame") == std::string::npos &&
            line.find("kept in") == std::string::npos)
            found.push_back(line);
    return found;
}

TEST(Monkey, TheSameSeedPlaysTheSameInputsOverTheSameScenes) {
    const std::string arguments = "--assets " CC_ASSET_DIR " --monkey 150 --seed 1";
    const GameRun first = runGame(arguments);
    const GameRun second = runGame(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(first.output.find("monkey: 150 inputs in"), std::string::npos) << first.output;
    EXPECT_EQ(summary(first.output), summary(second.output));
}

// A game whose scenes lead nowhere (only the select screen and a stage that cannot load): what the
// monkey prints after the seed of its first fault is a playscript that fails when played.
TEST(Monkey, AFaultIsReportedWithASeedAndAPlayscriptThatReplaysIt) {
    Assets assets([](const std::string& scene) { return scene == "select"; });
    const GameRun monkey = runGame("--assets " + assets.root.string() + " --monkey 500 --seed 3");
    ASSERT_EQ(monkey.exitCode, 1) << monkey.output;
    EXPECT_NE(monkey.output.find("monkey: seed 3, input "), std::string::npos) << monkey.output;
    const std::string header = "this playscript replays it (also in ";
    const size_t at = monkey.output.find(header);
    ASSERT_NE(at, std::string::npos) << monkey.output;
    const size_t from = at + header.size();
    const fs::path replay = monkey.output.substr(from, monkey.output.find("):", from) - from);
    ASSERT_TRUE(fs::exists(replay)) << replay;

    const GameRun played =
        runGame("--headless --assets " + assets.root.string() + " --play " + replay.string());
    EXPECT_EQ(played.exitCode, 1) << played.output;
    // this replay and those of the other faults the run met
    for (size_t next = at; (next = monkey.output.find(header, next)) != std::string::npos;) {
        next += header.size();
        fs::remove(monkey.output.substr(next, monkey.output.find("):", next) - next));
    }
}

} // namespace
