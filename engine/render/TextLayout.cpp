#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

struct CodePoint {
    std::size_t offset = 0;
    char32_t value = 0;
};

// Malformed bytes decode one at a time as U+FFFD so a bad string still lays out.
std::vector<CodePoint> decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        char32_t value = 0xFFFD;
        std::size_t used = 1;
        if (length == 1) {
            value = lead;
        } else if (length > 1 && i + length <= text.size()) {
            char32_t v = lead & (0x7F >> length);
            bool ok = true;
            for (std::size_t k = 1; k < length && ok; ++k) {
                const auto next = static_cast<std::uint8_t>(text[i + k]);
                ok = (next & 0xC0) == 0x80;
                v = (v << 6) | (next & 0x3F);
            }
            if (ok) {
                value = v;
                used = length;
            }
        }
        out.push_back({i, value});
        i += used;
    }
    return out;
}

bool inRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Scripts written without spaces: a line may break on either side of these characters.
bool isCjk(char32_t c) {
    return inRange(c, 0x2E80, 0x2FFF)       // radicals
           || inRange(c, 0x3000, 0x303F)    // CJK symbols and punctuation
           || inRange(c, 0x3040, 0x30FF)    // kana
           || inRange(c, 0x31F0, 0x31FF)    // small katakana
           || inRange(c, 0x3200, 0x33FF)    // enclosed letters, squared words
           || inRange(c, 0x3400, 0x4DBF)    // ideographs, extension A
           || inRange(c, 0x4E00, 0x9FFF)    // ideographs
           || inRange(c, 0xF900, 0xFAFF)    // compatibility ideographs
           || inRange(c, 0xFF00, 0xFFEF)    // full-width and half-width forms
           || inRange(c, 0x20000, 0x3FFFF); // ideographs, supplementary planes
}

constexpr std::u32string_view NO_LINE_START =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー‐゠–〜～…‥’”）〕］｝〉》」』】〙〗〟｠»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡､｣ｧｨｩｪｫｬｭｮｯｰ!),.:;?]}%";
constexpr std::u32string_view NO_LINE_END = U"（〔［｛〈《「『【〘〖〝｟«‘“([{｢";

bool mayStartLine(char32_t c) {
    return NO_LINE_START.find(c) == std::u32string_view::npos;
}
bool mayEndLine(char32_t c) {
    return NO_LINE_END.find(c) == std::u32string_view::npos;
}

// Whether a line may break just before code point `i` of a paragraph (never at its start).
bool breakBefore(const std::vector<CodePoint>& cps, std::size_t i) {
    const char32_t before = cps[i - 1].value;
    const char32_t at = cps[i].value;
    if (isSpace(at)) return false; // the break comes after the whole run of spaces
    if (isSpace(before)) return true;
    return (isCjk(before) || isCjk(at)) && mayStartLine(at) && mayEndLine(before);
}

class LineBreaker {
public:
    LineBreaker(std::string_view text, float maxWidth, const MeasureText& measure)
        : text_(text), cps_(decode(text)), maxWidth_(maxWidth), measure_(measure) {}

    std::vector<TextLine> run() {
        if (text_.empty()) return {};
        std::size_t start = 0;
        for (std::size_t i = 0; i <= cps_.size(); ++i) {
            if (i == cps_.size() || cps_[i].value == U'\n') {
                breakParagraph(start, i);
                start = i + 1;
            }
        }
        return std::move(lines_);
    }

private:
    std::size_t byteAt(std::size_t cp) const { return cp < cps_.size() ? cps_[cp].offset : text_.size(); }

    float width(std::size_t from, std::size_t to) const {
        return measure_(text_.substr(byteAt(from), byteAt(to) - byteAt(from)));
    }
    bool fits(float w) const { return maxWidth_ <= 0 || w <= maxWidth_; }

    void emit(std::size_t from, std::size_t to, float w) {
        lines_.push_back({byteAt(from), byteAt(to), from, to - from, w});
    }

    // Code points [from, to) of one paragraph (no "\n" inside).
    void breakParagraph(std::size_t from, std::size_t to) {
        if (from == to) {
            emit(from, to, 0);
            return;
        }
        std::size_t start = from;
        while (start < to) {
            std::size_t bestBreak = start;
            std::size_t bestEnd = start;
            float bestWidth = 0;
            for (std::size_t b = start + 1; b <= to; ++b) {
                if (b < to && !breakBefore(cps_, b)) continue;
                std::size_t end = b;
                while (end > start && isSpace(cps_[end - 1].value))
                    --end;
                if (end == start && b < to) continue; // only the leading spaces so far
                const float w = width(start, end);
                if (!fits(w)) break;
                bestBreak = b;
                bestEnd = end;
                bestWidth = w;
            }
            if (bestBreak == start) {
                splitByCharacters(start, to);
                return;
            }
            emit(start, bestEnd, bestWidth);
            start = bestBreak;
        }
    }

    // The first word from `start` is wider than the line: cut it where it overflows, then
    // carry on breaking the rest of the paragraph normally.
    void splitByCharacters(std::size_t start, std::size_t to) {
        std::size_t end = start + 1;
        float w = width(start, end);
        while (end < to) {
            const float next = width(start, end + 1);
            if (!fits(next)) break;
            ++end;
            w = next;
        }
        emit(start, end, w);
        if (end < to) breakParagraph(end, to);
    }

    std::string_view text_;
    std::vector<CodePoint> cps_;
    float maxWidth_;
    const MeasureText& measure_;
    std::vector<TextLine> lines_;
};

} // namespace

std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const MeasureText& measure) {
    return LineBreaker(text, maxWidth, measure).run();
}

float blockHeight(std::size_t lineCount, float lineHeight, float lineAdvance) {
    return lineCount == 0 ? 0.0f : lineAdvance * static_cast<float>(lineCount - 1) + lineHeight;
}

std::vector<LinePosition> placeLines(const std::vector<TextLine>& lines, float boxWidth, float boxHeight,
                                     HorizontalAlign horizontal, VerticalAlign vertical, float lineHeight,
                                     float lineAdvance) {
    const float height = blockHeight(lines.size(), lineHeight, lineAdvance);
    const float top = vertical == VerticalAlign::Top      ? boxHeight
                      : vertical == VerticalAlign::Middle ? (boxHeight + height) / 2
                                                          : height;
    std::vector<LinePosition> out;
    out.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float slack = boxWidth - lines[i].width;
        const float left = horizontal == HorizontalAlign::Left     ? 0.0f
                           : horizontal == HorizontalAlign::Center ? slack / 2
                                                                   : slack;
        out.push_back({left, top - lineAdvance * static_cast<float>(i)});
    }
    return out;
}

std::size_t utf8CodePointCount(std::string_view text) {
    return decode(text).size();
}

std::size_t utf8PrefixBytes(std::string_view text, std::size_t count) {
    const auto cps = decode(text);
    return count < cps.size() ? cps[count].offset : text.size();
}

} // namespace engine
