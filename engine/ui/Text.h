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
    std::string text;
    std::string textKey;        // when set, the text follows the current language
    std::string font = "fonts/NotoSansCJK-Bold.ttc"; // the face follows the current language
    int fontFace = -1;          // a fixed face of the font file instead (-1: by language)
    int fontSize = 48;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign valign = TextVerticalAlign::Middle;
    float lineSpacing = 1.0f;
    bool wrap = true;
    int visibleCharacters = -1; // code points shown from the start; -1 shows all (typewriter)

    static void describe(TypeBuilder<Text>& t);

    void awake() override;
    void update() override;

    const std::string& getText() const { return text; }
    void setText(std::string value);
    void setFont(std::string file, int face = -1);
    void setFontSize(int size);
    void setVisibleCharacters(int count);
    // The face to draw with now.
    int currentFace() const;

private:
    void translate();
    int seenLocalizationVersion_ = -1;
};

} // namespace engine
