#include "ads/DeploymentSettings.h"

#include "engine/Engine.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "text/LangTexts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

namespace {

using Json = nlohmann::json;

// Longer values are no address, key or name of an app, and would stall the views that show them.
constexpr size_t MAX_VALUE_LENGTH = 2000;

// Reads the named string members of an object into their targets; absent members stay empty. An error
// names the member (`where` is its object's path), never its value: the values may be secrets.
void readStrings(const Json& object, std::string_view where,
                 std::initializer_list<std::pair<const char*, std::string*>> members) {
    for (const auto& [key, target] : members) {
        if (!object.contains(key)) continue;
        const Json& value = object.at(key);
        const std::string name = std::string(where) + key;
        if (!value.is_string()) throw std::runtime_error(name + " must be a text");
        if (value.get_ref<const std::string&>().size() > MAX_VALUE_LENGTH)
            throw std::runtime_error(name + " is longer than " + std::to_string(MAX_VALUE_LENGTH) +
                                     " characters");
        *target = value.get<std::string>();
    }
}

LocalizedText readLocalized(const Json& object, const std::string& where) {
    LocalizedText text;
    readStrings(object, where,
                {{"Japanese", &text.japanese},
                 {"English", &text.english},
                 {"Korean", &text.korean},
                 {"Chinese", &text.chinese}});
    return text;
}

AdUnitIds readUnits(const Json& object, const std::string& where) {
    AdUnitIds units;
    readStrings(object, where,
                {{"banner", &units.banner},
                 {"interstitial", &units.interstitial},
                 {"rewarded", &units.rewarded},
                 {"rectangle", &units.rectangle}});
    return units;
}

const Json& member(const Json& object, const char* key) {
    static const Json EMPTY = Json::object();
    return object.contains(key) ? object.at(key) : EMPTY;
}

} // namespace

const std::string& LocalizedText::in(std::string_view language) const {
    return pickByLang(textLangOf(language), japanese, english, korean, chinese);
}

bool DeploymentSettings::isColour(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

const SiblingApp* DeploymentSettings::siblingApp(int slot) const {
    if (slot < 1 || slot > SIBLING_APPS) return nullptr;
    return &siblingApps[static_cast<size_t>(slot - 1)];
}

bool DeploymentSettings::parse(const Json& json, DeploymentSettings& out, std::string& error) {
    try {
        if (!json.is_object()) throw std::runtime_error("the settings must be a JSON object");
        readStrings(json, "",
                    {{"adSdkKey", &out.adSdkKey},
                     {"attributionKey", &out.attributionKey},
                     {"infoUrl", &out.infoUrl}});
        const Json& units = member(json, "adUnits");
        out.androidUnits = readUnits(member(units, "android"), "adUnits.android.");
        out.iosUnits = readUnits(member(units, "ios"), "adUnits.ios.");
        const Json& pages = member(json, "gameStorePages");
        out.gameStorePage = readLocalized(member(pages, "android"), "gameStorePages.android.");
        out.gameStorePageIos = readLocalized(member(pages, "ios"), "gameStorePages.ios.");
        const Json& apps = json.contains("siblingApps") ? json.at("siblingApps") : Json::array();
        if (!apps.is_array() || apps.size() > SIBLING_APPS)
            throw std::runtime_error("siblingApps must be a list of at most 3 apps");
        for (size_t i = 0; i < apps.size(); ++i) {
            SiblingApp& app = out.siblingApps[i];
            const std::string where = "siblingApps[" + std::to_string(i) + "].";
            readStrings(apps[i], where,
                        {{"linkName", &app.linkName},
                         {"androidUrl", &app.androidUrl},
                         {"iosUrlPrev", &app.iosUrlPrev},
                         {"iosUrlAfter", &app.iosUrlAfter},
                         {"icon", &app.icon},
                         {"iconSmall", &app.iconSmall},
                         {"colour", &app.colour}});
            if (!app.colour.empty() && !isColour(app.colour))
                throw std::runtime_error(where + "colour must be a colour written #RRGGBB");
            app.name = readLocalized(member(apps[i], "name"), where + "name.");
            app.tagline = readLocalized(member(apps[i], "tagline"), where + "tagline.");
        }
        return true;
    } catch (const std::exception& e) {
        // the message names the member, never its value: the values may be secrets
        error = e.what();
        return false;
    }
}

DeploymentSettings DeploymentSettings::read(const engine::AssetFolder& assets) {
    const engine::AssetText file = assets.readText(FILE);
    if (!file.ok()) {
        engine::log::warn("deployment settings: " + file.error + "; store pages and ads are empty");
        return {};
    }
    const engine::BoundedJson json = engine::parseBoundedJson(file.text);
    // The parser's own words quote the text it read, which may be a secret.
    std::string error = json.error.starts_with("not valid JSON") ? "not valid JSON" : json.error;
    DeploymentSettings parsed;
    if (error.empty() && parse(json.value, parsed, error)) return parsed;
    engine::log::warn("deployment settings: " + assets.fileOf(FILE)->string() + ": " + error +
                      "; store pages and ads are empty");
    return {};
}

const DeploymentSettings& DeploymentSettings::current() {
    static std::map<std::filesystem::path, DeploymentSettings> byAssetRoot;
    static const DeploymentSettings NONE;
    const engine::Engine* engine = engine::Engine::find();
    if (!engine) return NONE;
    const engine::AssetFolder& assets = engine->assets();
    auto found = byAssetRoot.find(assets.root());
    if (found == byAssetRoot.end()) found = byAssetRoot.emplace(assets.root(), read(assets)).first;
    return found->second;
}
