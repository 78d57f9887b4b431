// A text label: its text (or a key the localisation facility translates), font, size,
// colour, alignment and wrapping inside the rectangle's width.
#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

void parseField(const Json& j, TextAlign& out, FieldContext& ctx);
void parseField(const Json& j, TextVerticalAlign& out, FieldContext& ctx);

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    static void describe(TypeBuilder<Text>& t);

    void awake() override;
    void update() override;

    // What it draws is changed through these, which mark the screen for a redraw.
    const std::string& getText() const { return text_; }
    void setText(std::string value) { setDrawn(text_, std::move(value)); }
    // When set, the text is the key's in the current language, and follows it.
    const std::string& getTextKey() const { return textKey_; }
    void setTextKey(std::string key);
    // A font file under the assets; a collection's face follows the current language.
    const std::string& getFont() const { return font_; }
    void setFont(std::string file) { setDrawn(font_, std::move(file)); }
    // A fixed face of the font file instead (-1: by language).
    int getFontFace() const { return fontFace_; }
    void setFontFace(int face) { setDrawn(fontFace_, face); }
    int getFontSize() const { return fontSize_; }
    void setFontSize(int size) { setDrawn(fontSize_, size); }
    TextAlign getAlign() const { return align_; }
    void setAlign(TextAlign align) { setDrawn(align_, align); }
    TextVerticalAlign getValign() const { return valign_; }
    void setValign(TextVerticalAlign valign) { setDrawn(valign_, valign); }
    // Multiplies the font's own line distance.
    float getLineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { setDrawn(lineSpacing_, spacing); }
    // False: lines break only at "\n".
    bool getWrap() const { return wrap_; }
    void setWrap(bool wrap) { setDrawn(wrap_, wrap); }
    // Code points shown from the start; -1 shows all (typewriter).
    int getVisibleCharacters() const { return visibleCharacters_; }
    void setVisibleCharacters(int count) { setDrawn(visibleCharacters_, count); }
    // The face to draw with now.
    int currentFace() const;

private:
    void translate();

    std::string text_;
    std::string textKey_;
    std::string font_ = "fonts/NotoSansCJK-Bold.ttc";
    int fontFace_ = -1;
    int fontSize_ = 48;
    TextAlign align_ = TextAlign::Center;
    TextVerticalAlign valign_ = TextVerticalAlign::Middle;
    float lineSpacing_ = 1.0f;
    bool wrap_ = true;
    int visibleCharacters_ = -1;
    int seenLocalizationVersion_ = -1;
};

} // namespace engine
