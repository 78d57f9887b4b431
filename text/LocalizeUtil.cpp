#include "text/LocalizeUtil.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>

namespace {

// A facility name without its region ("English (United States)", "Chinese-Simplified").
std::string_view withoutRegion(std::string_view language) {
    const size_t cut = language.find_first_of(" (_-[");
    return cut == std::string_view::npos ? language : language.substr(0, cut);
}

// The facility, its tables read (once per asset folder) when it knows no language, so that every
// test of a language sees the languages the game ships.
engine::Localization& facility() {
    engine::Localization& localization = engine::Localization::instance();
    if (!localization.languages().empty()) return localization;
    const engine::Engine* engine = engine::Engine::find();
    if (!engine) return localization;
    const std::filesystem::path folder = engine->options().assetRoot / LocalizeUtil::TABLE_FOLDER;
    static std::filesystem::path tried;
    if (tried == folder) return localization;
    tried = folder;
    std::string error;
    if (!localization.loadFolder(folder, error)) engine::log::error(error);
    return localization;
}

bool isCurrent(std::string_view language) {
    const engine::Localization& localization = facility();
    const auto& known = localization.languages();
    const bool has = std::any_of(known.begin(), known.end(), [language](const std::string& name) {
        return withoutRegion(name) == language;
    });
    return has && localization.currentLanguage() == language;
}

} // namespace

void LocalizeUtil::describe(engine::TypeBuilder<LocalizeUtil>& t) {
    const std::array<std::pair<const char*, std::string LocalizeUtil::*>, 20> fonts{{
        {"hintFont_JP", &LocalizeUtil::hintFont_JP},
        {"hintFont_ZN", &LocalizeUtil::hintFont_ZN},
        {"hintFont_KO", &LocalizeUtil::hintFont_KO},
        {"hintFont_EN", &LocalizeUtil::hintFont_EN},
        {"SceneStartFont_JP", &LocalizeUtil::SceneStartFont_JP},
        {"SceneStartFont_ZN", &LocalizeUtil::SceneStartFont_ZN},
        {"SceneStartFont_KO", &LocalizeUtil::SceneStartFont_KO},
        {"SceneStartFont_EN", &LocalizeUtil::SceneStartFont_EN},
        {"ItemTitleFont_JP", &LocalizeUtil::ItemTitleFont_JP},
        {"ItemTitleFont_ZN", &LocalizeUtil::ItemTitleFont_ZN},
        {"ItemTitleFont_KO", &LocalizeUtil::ItemTitleFont_KO},
        {"ItemTitleFont_EN", &LocalizeUtil::ItemTitleFont_EN},
        {"ItemTextFont_JP", &LocalizeUtil::ItemTextFont_JP},
        {"ItemTextFont_ZN", &LocalizeUtil::ItemTextFont_ZN},
        {"ItemTextFont_KO", &LocalizeUtil::ItemTextFont_KO},
        {"ItemTextFont_EN", &LocalizeUtil::ItemTextFont_EN},
        {"howTofont_JP", &LocalizeUtil::howTofont_JP},
        {"howTofont_ZN", &LocalizeUtil::howTofont_ZN},
        {"howTofont_KO", &LocalizeUtil::howTofont_KO},
        {"howTofont_EN", &LocalizeUtil::howTofont_EN},
    }};
    for (const auto& [name, member] : fonts)
        t.field(name, member);
}

std::string LocalizeUtil::getLang() {
    return facility().currentLanguage();
}

bool LocalizeUtil::isJapanese() {
    return isCurrent(LANG_JP);
}
bool LocalizeUtil::isEnglish() {
    return isCurrent(LANG_EN);
}
bool LocalizeUtil::isKorea() {
    return isCurrent(LANG_KO);
}
bool LocalizeUtil::isChinese() {
    return isCurrent(LANG_ZN);
}

TextLang LocalizeUtil::textLang() {
    if (isChinese()) return TextLang::Chinese;
    if (isKorea()) return TextLang::Korean;
    if (isEnglish()) return TextLang::English;
    return TextLang::Japanese;
}

LocalizeFont LocalizeUtil::pick(const std::string& ja, const std::string& en, const std::string& ko,
                                const std::string& zh) const {
    const TextLang lang = textLang();
    const std::string_view language = pickByLang(lang, LANG_JP, LANG_EN, LANG_KO, LANG_ZN);
    return {pickByLang(lang, ja, en, ko, zh), engine::Localization::fontFaceFor(language)};
}

LocalizeFont LocalizeUtil::getHintFont() const {
    return pick(hintFont_JP, hintFont_EN, hintFont_KO, hintFont_ZN);
}

LocalizeFont LocalizeUtil::getSceneStartFont() const {
    return pick(SceneStartFont_JP, SceneStartFont_EN, SceneStartFont_KO, SceneStartFont_ZN);
}

LocalizeFont LocalizeUtil::getItemTitleFont() const {
    return pick(ItemTitleFont_JP, ItemTitleFont_EN, ItemTitleFont_KO, ItemTitleFont_ZN);
}

LocalizeFont LocalizeUtil::getItemTextFont() const {
    return pick(ItemTextFont_JP, ItemTextFont_EN, ItemTextFont_KO, ItemTextFont_ZN);
}

LocalizeFont LocalizeUtil::getHowToFont() const {
    return pick(howTofont_JP, howTofont_EN, howTofont_KO, howTofont_ZN);
}

int LocalizeUtil::getHintFontSize() {
    return isEnglish() ? 30 : 38;
}
int LocalizeUtil::getItemDetailFontSize() {
    return isEnglish() ? 30 : 36;
}
int LocalizeUtil::getBattleCommandFontSize() {
    return isKorea() ? 40 : 48;
}

std::string LocalizeUtil::languageForDevice(std::string_view systemLanguage) {
    std::string lower(systemLanguage);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("chinese") != std::string::npos) return std::string(LANG_ZN);
    if (lower.find("korean") != std::string::npos) return std::string(LANG_KO);
    if (lower.find("japanese") != std::string::npos) return std::string(LANG_JP);
    return std::string(LANG_EN);
}

void LocalizeUtil::chooseLanguage() {
    const engine::DeviceInfo* device = engine::Engine::current().platform().device;
    const std::string language = languageForDevice(device ? device->systemLanguage() : std::string());
    facility().setCurrentLanguage(language);
}

void LocalizeUtil::awake() {
    if (isInstance()) gameObject().markSurviveSceneLoads();
}

ENGINE_REGISTER_COMPONENT(LocalizeUtil)
