#include "engine/ui/Text.h"

#include "engine/ui/Localization.h"

namespace engine {

void parseField(const Json& j, TextAlign& out, FieldContext& ctx) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "left") out = TextAlign::Left;
    else if (s == "center") out = TextAlign::Center;
    else if (s == "right") out = TextAlign::Right;
    else ctx.fail("expected \"left\", \"center\" or \"right\"");
}

void parseField(const Json& j, TextVerticalAlign& out, FieldContext& ctx) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "top") out = TextVerticalAlign::Top;
    else if (s == "middle") out = TextVerticalAlign::Middle;
    else if (s == "bottom") out = TextVerticalAlign::Bottom;
    else ctx.fail("expected \"top\", \"middle\" or \"bottom\"");
}

void Text::describe(TypeBuilder<Text>& t) {
    Graphic::describe(t);
    t.field("text", &Text::text)
        .field("textKey", &Text::textKey)
        .field("font", &Text::font)
        .field("fontFace", &Text::fontFace)
        .field("fontSize", &Text::fontSize)
        .field("align", &Text::align)
        .field("valign", &Text::valign)
        .field("lineSpacing", &Text::lineSpacing)
        .field("wrap", &Text::wrap)
        .field("visibleCharacters", &Text::visibleCharacters);
}

void Text::awake() { translate(); }

void Text::update() {
    if (seenLocalizationVersion_ != Localization::instance().version()) translate();
}

void Text::translate() {
    const Localization& facility = Localization::instance();
    seenLocalizationVersion_ = facility.version();
    if (!textKey.empty()) setText(facility.translate(textKey));
    markDirty(); // the face may follow a new language
}

void Text::setText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    markDirty();
}

void Text::setFont(std::string file, int face) {
    font = std::move(file);
    fontFace = face;
    markDirty();
}

void Text::setFontSize(int size) {
    if (fontSize == size) return;
    fontSize = size;
    markDirty();
}

void Text::setVisibleCharacters(int count) {
    if (visibleCharacters == count) return;
    visibleCharacters = count;
    markDirty();
}

int Text::currentFace() const {
    return fontFace >= 0 ? fontFace : Localization::fontFaceFor(Localization::instance().currentLanguage());
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Text)
