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
    t.field("text", &Text::getText, &Text::setText)
        .field("textKey", &Text::getTextKey, &Text::setTextKey)
        .field("font", &Text::getFont, &Text::setFont)
        .field("fontFace", &Text::getFontFace, &Text::setFontFace)
        .field("fontSize", &Text::getFontSize, &Text::setFontSize)
        .field("align", &Text::getAlign, &Text::setAlign)
        .field("valign", &Text::getValign, &Text::setValign)
        .field("lineSpacing", &Text::getLineSpacing, &Text::setLineSpacing)
        .field("wrap", &Text::getWrap, &Text::setWrap)
        .field("visibleCharacters", &Text::getVisibleCharacters, &Text::setVisibleCharacters);
}

void Text::awake() { translate(); }

void Text::update() {
    if (seenLocalizationVersion_ != Localization::instance().version()) translate();
}

void Text::translate() {
    const Localization& facility = Localization::instance();
    seenLocalizationVersion_ = facility.version();
    if (!textKey_.empty()) setText(facility.translate(textKey_));
    markDirty(); // the face may follow a new language
}

void Text::setTextKey(std::string key) {
    if (textKey_ == key) return;
    textKey_ = std::move(key);
    translate();
}

int Text::currentFace() const {
    return fontFace_ >= 0 ? fontFace_ : Localization::fontFaceFor(Localization::instance().currentLanguage());
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Text)
