// The game's one word on the language in use, its choice from the device language, and the fonts and
// font sizes that differ by language.
#pragma once

#include "engine/scene/SingletonComponent.h"
#include "engine/scene/TypeRegistry.h"
#include "text/LangTexts.h"

#include <string>
#include <string_view>

// A font file under the assets and the face of it to draw with, as engine::Text takes them
// (`text.setFont(f.font); text.setFontFace(f.fontFace);`).
struct LocalizeFont {
    std::string font;
    int fontFace = 0;
};

class LocalizeUtil : public engine::SingletonComponent<LocalizeUtil> {
    ENGINE_COMPONENT(LocalizeUtil)
public:
    // The names the localisation facility knows the languages by.
    static constexpr std::string_view LANG_JP = "Japanese";
    static constexpr std::string_view LANG_EN = "English";
    static constexpr std::string_view LANG_KO = "Korean";
    static constexpr std::string_view LANG_ZN = "Chinese";
    // The facility's tables under the assets (text/localization.json lists the four languages),
    // read again when it knows no language.
    static constexpr std::string_view TABLE_FOLDER = "text";
    static constexpr std::string_view DEFAULT_FONT = "fonts/NotoSansCJK-Bold.ttc";

    static void describe(engine::TypeBuilder<LocalizeUtil>& t);

    // The facility's current language name.
    static std::string getLang();
    // The facility has the language (region suffixes aside) and it is the current one.
    static bool isJapanese();
    static bool isEnglish();
    static bool isKorea();
    static bool isChinese();
    // The selection rule: Chinese, then Korean, then English, else Japanese. Pick texts by it:
    // `langTexts(LocalizeUtil::textLang())`.
    static TextLang textLang();

    LocalizeFont getHintFont() const;
    LocalizeFont getSceneStartFont() const;
    LocalizeFont getItemTitleFont() const;
    LocalizeFont getItemTextFont() const;
    LocalizeFont getHowToFont() const;
    static int getHintFontSize();
    static int getItemDetailFontSize();
    static int getBattleCommandFontSize();

    // The language for a device language name ("ChineseTraditional" → "Chinese", "French" → "English").
    static std::string languageForDevice(std::string_view systemLanguage);
    // Sets the facility's current language from the device's (the title does, each time it starts).
    static void chooseLanguage();

    // Survives scene loads when it is the instance.
    void awake() override;

    // Fonts by use and language, set in the scene.
    std::string hintFont_JP{DEFAULT_FONT}, hintFont_ZN{DEFAULT_FONT}, hintFont_KO{DEFAULT_FONT},
        hintFont_EN{DEFAULT_FONT};
    std::string SceneStartFont_JP{DEFAULT_FONT}, SceneStartFont_ZN{DEFAULT_FONT},
        SceneStartFont_KO{DEFAULT_FONT}, SceneStartFont_EN{DEFAULT_FONT};
    std::string ItemTitleFont_JP{DEFAULT_FONT}, ItemTitleFont_ZN{DEFAULT_FONT},
        ItemTitleFont_KO{DEFAULT_FONT}, ItemTitleFont_EN{DEFAULT_FONT};
    std::string ItemTextFont_JP{DEFAULT_FONT}, ItemTextFont_ZN{DEFAULT_FONT}, ItemTextFont_KO{DEFAULT_FONT},
        ItemTextFont_EN{DEFAULT_FONT};
    std::string howTofont_JP{DEFAULT_FONT}, howTofont_ZN{DEFAULT_FONT}, howTofont_KO{DEFAULT_FONT},
        howTofont_EN{DEFAULT_FONT};

private:
    LocalizeFont pick(const std::string& ja, const std::string& en, const std::string& ko,
                      const std::string& zh) const;
};
