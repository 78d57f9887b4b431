// The limits on JSON read from files: nesting and size are refused with their reason, before parsing.
#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

TEST(BoundedJson, RefusesDeepOrHugeTextAndCountsOnlyBracketsOutsideStrings) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const struct {
        std::string text;
        std::string error; // "" when it parses
    } cases[] = {
        {nested(engine::MAX_JSON_DEPTH), ""},
        {nested(engine::MAX_JSON_DEPTH + 1), "nested deeper than 200 levels"},
        {nested(20'000), "nested deeper than 200 levels"},
        {R"({"a": ")" + std::string(5'000, '[') + R"(\"["})", ""},
        {"\"" + std::string(engine::MAX_JSON_BYTES, 'x') + "\"", "larger than 16777216 bytes"},
        {"{\"a\": ", "not valid JSON"},
    };
    for (const auto& c : cases) {
        const engine::BoundedJson parsed = engine::parseBoundedJson(c.text);
        if (c.error.empty())
            EXPECT_TRUE(parsed.ok()) << parsed.error;
        else
            EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
    }
}
