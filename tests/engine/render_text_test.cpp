#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A monospace font: one unit per ASCII character, two per anything wider (CJK, Hangul).
float monospace(std::string_view text) {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length == 1 ? 1.0f : 2.0f;
        i += length;
    }
    return width;
}

std::vector<std::string> linesOf(std::string_view text, float width) {
    std::vector<std::string> out;
    for (const TextLine& line : breakLines(text, width, monospace))
        out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

struct BreakCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class RenderLineBreaking : public testing::TestWithParam<BreakCase> {};

TEST_P(RenderLineBreaking, BreaksAsReadersExpect) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(linesOf(c.text, c.width), c.lines);
}

// Widths are in half-width units: a CJK character takes 2.
INSTANTIATE_TEST_SUITE_P(
    Render, RenderLineBreaking,
    testing::Values(
        BreakCase{"JapaneseAnyCharacter", "あいうえおかきくけこ", 8, {"あいうえ", "おかきく", "けこ"}},
        // "。" would start line 2: "え" moves down with it.
        BreakCase{"JapaneseFullStopStaysWithWord", "あいうえ。かき", 8, {"あいう", "え。かき"}},
        BreakCase{"JapaneseCommaStaysWithWord", "あいうえ、かき", 8, {"あいう", "え、かき"}},
        BreakCase{"JapaneseClosingQuote", "「あいう」です", 8, {"「あい", "う」です"}},
        BreakCase{"JapaneseTwoClosersInARow", "あいう」。です", 8, {"あい", "う」。で", "す"}},
        BreakCase{"JapaneseEllipsis", "まってい……る", 8, {"まって", "い……る"}},
        BreakCase{"JapaneseLongVowelAndSmallKana", "コーヒーとチョコ", 6, {"コー", "ヒーと", "チョコ"}},
        BreakCase{"JapaneseOpeningBracketMovesDown", "あいう「え」", 8, {"あいう", "「え」"}},
        BreakCase{"JapaneseAsciiPunctuation", "あいうえ!?", 8, {"あいう", "え!?"}},
        BreakCase{"JapaneseKeepsLatinWordWhole", "これはKeyです", 8, {"これは", "Keyです"}},
        BreakCase{"ChineseFullStop", "我们一起走。好吗？", 8, {"我们一起", "走。好", "吗？"}},
        BreakCase{"ChineseClosingParenthesis", "你好（世界）再见", 10, {"你好（世", "界）再见"}},
        BreakCase{"KoreanAtSpaces", "열쇠를 찾았다 문을 열자", 12, {"열쇠를", "찾았다 문을", "열자"}},
        BreakCase{"KoreanLongWordBrokenLast", "가나다라마바사 아", 8, {"가나다라", "마바사", "아"}},
        BreakCase{"EnglishAtSpaces", "Find the key under the pot", 10, {"Find the", "key under", "the pot"}},
        BreakCase{"EnglishLongWordBrokenByCharacters",
                  "a supercalifragilistic day",
                  8,
                  {"a", "supercal", "ifragili", "stic day"}},
        BreakCase{"SpacesAtTheWrapAreDropped", "one   two", 4, {"one", "two"}},
        BreakCase{"LeadingSpacesOfAParagraphKept", "  ab cd", 5, {"  ab", "cd"}},
        BreakCase{"ExplicitBreaks", "one\ntwo\n\nthree", 0, {"one", "two", "", "three"}},
        BreakCase{"ExplicitBreakThenWrap", "あいうえお\nかき", 6, {"あいう", "えお", "かき"}},
        BreakCase{"TrailingBreakMakesEmptyLine", "ok\n", 10, {"ok", ""}},
        BreakCase{"NarrowerThanOneCharacter", "あい", 1, {"あ", "い"}}, BreakCase{"EmptyText", "", 10, {}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// Line starts that a CJK reader never accepts, checked over every width of a longer text
// from the widest group that cannot be broken ("い」……", 8 units) up.
TEST(RenderLineBreaking, NoCjkLineStartsWithClosingPunctuation) {
    const std::vector<std::string> texts = {
        "鍵を見つけた。でも、扉は「開かない」……どうしよう？　もう一度（よく）探そう！",
        "我找到了钥匙。但是，门打不开……怎么办？再找一次（仔细地）！",
    };
    const std::vector<std::string> forbidden = {"。", "、", "，", "」", "…", "？", "！", "）"};
    for (const std::string& text : texts) {
        for (float width = 8; width <= 40; ++width) {
            const auto lines = linesOf(text, width);
            std::string joined;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                joined += lines[i];
                EXPECT_LE(monospace(lines[i]), width) << text << " at width " << width;
                if (i == 0) continue;
                for (const std::string& f : forbidden)
                    EXPECT_NE(lines[i].rfind(f, 0), 0u)
                        << "line " << i << " \"" << lines[i] << "\" at width " << width;
            }
            EXPECT_EQ(joined, text) << "CJK wrapping must not drop characters";
        }
    }
}

TEST(RenderLineBreaking, LinesKnowTheirCharacterPositions) {
    const std::string text = "ab cd\nあい";
    const auto lines = breakLines(text, 4, monospace);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].firstChar, 0u);
    EXPECT_EQ(lines[1].firstChar, 3u); // after "ab "
    EXPECT_EQ(lines[2].firstChar, 6u); // after the "\n"
    EXPECT_EQ(lines[2].charCount, 2u);
    EXPECT_EQ(lines[2].width, 4.0f);
    EXPECT_EQ(utf8CodePointCount(text), 8u);
    EXPECT_EQ(utf8PrefixBytes("あいう", 2), 6u);
    EXPECT_EQ(utf8PrefixBytes("あ", 5), 3u);
}

TEST(RenderLineBreaking, MalformedUtf8StillLaysOut) {
    const std::string text = "ab\xFF\xC3 cd";
    const auto lines = breakLines(text, 0, monospace);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].end, text.size());
    EXPECT_EQ(lines[0].charCount, 7u);
}

TEST(RenderLinePlacement, AlignsInTheBox) {
    const std::vector<TextLine> lines = {{0, 0, 0, 0, 40}, {0, 0, 0, 0, 20}};
    // Box 100 × 200, lines 30 tall, 36 apart: the block is 66 tall.
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        LinePosition first;
        LinePosition second;
    };
    const std::vector<Case> cases = {
        {HorizontalAlign::Left, VerticalAlign::Top, {0, 200}, {0, 164}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {30, 133}, {40, 97}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {60, 66}, {80, 30}},
    };
    for (const Case& c : cases) {
        const auto p = placeLines(lines, 100, 200, c.h, c.v, 30, 36);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_FLOAT_EQ(p[0].left, c.first.left);
        EXPECT_FLOAT_EQ(p[0].top, c.first.top);
        EXPECT_FLOAT_EQ(p[1].left, c.second.left);
        EXPECT_FLOAT_EQ(p[1].top, c.second.top);
    }
    EXPECT_EQ(blockHeight(0, 30, 36), 0.0f);
}

} // namespace
