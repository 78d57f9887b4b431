// The desktop's analytics: one JSON line an event, appended, with its time, name and fields.
#include "engine/platform/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <regex>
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
