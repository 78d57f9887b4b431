// The engine's log: what its switch silences, and what it always writes.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Log : ::testing::Test {
    fs::path file = fs::temp_directory_path() / ("cc-log-test-" + std::to_string(getpid()) + ".log");

    void SetUp() override {
        fs::remove(file);
        engine::log::openFile(file);
    }
    void TearDown() override {
        engine::log::setEnabled(true);
        engine::log::closeFile();
        fs::remove(file);
    }
    std::vector<std::string> written() const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(Log, SwitchedOffItSilencesTheChatterButNeverAWarningOrAnError) {
    engine::log::setEnabled(false);
    engine::log::info("a tween ended");
    engine::log::warn("no picture ui/missing");
    engine::log::error("scenes/stage7.json: no such scene file");
    EXPECT_EQ(written(), (std::vector<std::string>{"warning: no picture ui/missing",
                                                   "error: scenes/stage7.json: no such scene file"}));
}

TEST_F(Log, KeepsItsLastLinesForADebugPanelTheSilencedChatterAmongThem) {
    for (int line = 1; line <= static_cast<int>(engine::log::RECENT_LINES) + 5; ++line)
        engine::log::info("line " + std::to_string(line));
    engine::log::setEnabled(false);
    engine::log::info("a tween ended");
    engine::log::error("no such scene file");
    EXPECT_EQ(engine::log::recentLines(3),
              (std::vector<std::string>{"line " + std::to_string(engine::log::RECENT_LINES + 5),
                                        "a tween ended", "error: no such scene file"}));
    EXPECT_EQ(engine::log::recentLines(engine::log::RECENT_LINES + 50).size(), engine::log::RECENT_LINES);
}

} // namespace
