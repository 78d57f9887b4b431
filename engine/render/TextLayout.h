// Line breaking and placement of text in a box, free of any font library: the caller measures.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Width of a UTF-8 string as it would be drawn, in the caller's units.
using MeasureText = std::function<float(std::string_view utf8)>;

struct TextLine {
    std::size_t begin = 0; // byte range in the text; spaces at a wrap are left out
    std::size_t end = 0;
    std::size_t firstChar = 0; // code-point index of `begin` in the whole text
    std::size_t charCount = 0; // code points in [begin, end)
    float width = 0;
};

// Breaks at every "\n" and wraps lines wider than maxWidth (maxWidth <= 0: no wrapping).
// Breaks follow the characters, so one rule serves all four of the game's languages:
// kana, ideographs and CJK punctuation may break between any two characters, except that a
// line never starts with closing punctuation, small kana or "ー" and never ends with an
// opening bracket (the character before moves down with it); everything else, Latin and
// Hangul included, breaks only at spaces. A word wider than the line is split by
// characters as a last resort. Empty text has no lines.
std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const MeasureText& measure);

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct LinePosition {
    float left = 0;
    float top = 0;
};

// Where each line's top-left corner goes in a box of boxWidth × boxHeight whose origin is its
// bottom-left corner, y up. Lines are lineHeight tall and lineAdvance apart; a block taller
// than the box overflows on the side away from its alignment edge.
std::vector<LinePosition> placeLines(const std::vector<TextLine>& lines, float boxWidth, float boxHeight,
                                     HorizontalAlign horizontal, VerticalAlign vertical, float lineHeight,
                                     float lineAdvance);

// Height of a block of lineCount lines (0 for none).
float blockHeight(std::size_t lineCount, float lineHeight, float lineAdvance);

std::size_t utf8CodePointCount(std::string_view text);
// Bytes taken by the first `count` code points (all of the text if it has fewer).
std::size_t utf8PrefixBytes(std::string_view text, std::size_t count);

} // namespace engine
