// The desktop's analytics: one JSON line an event, appended, with its time, name and fields.
#include "engine/platform/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

TEST(AnalyticsFile, EachEventIsALineWithItsTimeNameAndFieldsInThatOrder) {
    const auto file =
        std::filesystem::temp_directory_path() / ("cc-analytics-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    {
        engine::JsonLinesAnalytics analytics(file);
        analytics.sendEvent("ST_05", {{"type", "progression"}, {"status", "start"}});
    }
    {
        engine::JsonLinesAnalytics again(file); // a later run appends
        again.sendEvent("ST05_RW1", {{"type", "design"}, {"value", 1}});
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 2u);
    const std::regex shape(
        R"(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","event":"ST_05","fields":\{.*\}\})");
    EXPECT_TRUE(std::regex_match(lines[0], shape)) << lines[0];
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "ST05_RW1");
    EXPECT_EQ(second["fields"], (nlohmann::json{{"type", "design"}, {"value", 1}}));
}

TEST(AnalyticsFile, TimesAreWrittenInUtcWithMilliseconds) {
    const std::chrono::system_clock::time_point at{std::chrono::milliseconds(1714555800250)};
    EXPECT_EQ(engine::utcTimestamp(at), "2024-05-01T09:30:00.250Z");
}

// A line cut short by a kill or a full disk is cut off at the next start rather than appended onto,
// and a FIFO in the file's place drops the events instead of blocking the start.
TEST(AnalyticsFile, AnUnfinishedLastLineIsCutOffAndAFifoDoesNotBlock) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("cc-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "analytics.jsonl";
    std::ofstream(file) << "{\"event\":\"ST_01\"}\n{\"time\":\"2026-01-0";
    engine::JsonLinesAnalytics(file).sendEvent("ST_02", {});
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines)
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;

    const auto fifo = folder / "fifo.jsonl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    engine::JsonLinesAnalytics(fifo).sendEvent("ST_03", {}); // returns: nothing reads the FIFO
    std::filesystem::remove_all(folder);
}
