// The values that differ between deployments, read from settings/deployment.json under the assets:
// store pages, the sibling apps, the information address, and the ad and attribution secrets.
// The secrets (SDK key, ad unit identifiers, attribution key) are never logged or shown.
#pragma once

#include "engine/core/AssetFolder.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>

// A text in the game's four languages.
struct LocalizedText {
    std::string japanese, english, korean, chinese;

    // The text of a language name ("Korean"), chosen as every language choice of the game is.
    const std::string& in(std::string_view language) const;
};

// One of the maker's other apps, as the promotion icons and the house ads show it.
struct SiblingApp {
    std::string linkName;   // short name for the log line of a tap
    std::string androidUrl; // store page
    std::string iosUrlPrev; // the other platform's store page, before and after the platform's own part
    std::string iosUrlAfter;
    std::string icon;      // asset path of the 300 × 300 icon
    std::string iconSmall; // asset path of the 140 × 140 icon
    std::string colour;    // "#RRGGBB", the backdrop of its house ads
    LocalizedText name;
    LocalizedText tagline;
};

// The ad units of one platform.
struct AdUnitIds {
    std::string banner, interstitial, rewarded, rectangle;
};

struct DeploymentSettings {
    static constexpr std::string_view FILE = "settings/deployment.json";
    static constexpr int SIBLING_APPS = 3;
    // Values that begin so are stand-ins for the release build's own.
    static constexpr std::string_view PLACEHOLDER = "PLACEHOLDER";

    std::string adSdkKey;
    AdUnitIds androidUnits;
    AdUnitIds iosUnits;
    std::string attributionKey;
    std::string infoUrl;
    LocalizedText gameStorePage;    // the game's own store page per language (Android)
    LocalizedText gameStorePageIos; // and on the other platform
    std::array<SiblingApp, SIBLING_APPS> siblingApps;

    // The settings of the running game's assets, read once per asset folder. A missing or broken
    // file gives empty values and one warning naming it.
    static const DeploymentSettings& current();
    static DeploymentSettings read(const engine::AssetFolder& assets);
    // Fills what `json` holds; false, with the reason, when its shape is wrong.
    static bool parse(const nlohmann::json& json, DeploymentSettings& out, std::string& error);

    // "#RRGGBB" in hexadecimal digits, as a sibling app's colour is written.
    static bool isColour(std::string_view text);
    static bool isPlaceholder(std::string_view value) { return value.starts_with(PLACEHOLDER); }
    // The sibling app of slot 1–3, or null.
    const SiblingApp* siblingApp(int slot) const;
};
