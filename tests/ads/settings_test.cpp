// The deployment settings: what the shipped file holds, and which of its values are stand-ins.
#include "ads/DeploymentSettings.h"

#include <gtest/gtest.h>

TEST(DeploymentSettings, TheShippedFileNamesEverySettingAndMarksItsStandIns) {
    const DeploymentSettings settings = DeploymentSettings::read(CC_ASSET_DIR);
    for (const std::string* secret :
         {&settings.adSdkKey, &settings.attributionKey, &settings.androidUnits.banner,
          &settings.androidUnits.interstitial, &settings.androidUnits.rewarded,
          &settings.androidUnits.rectangle, &settings.iosUnits.banner, &settings.iosUnits.interstitial,
          &settings.iosUnits.rewarded, &settings.iosUnits.rectangle})
        EXPECT_TRUE(DeploymentSettings::isPlaceholder(*secret)) << *secret;
    for (const std::string* page :
         {&settings.infoUrl, &settings.gameStorePage.japanese, &settings.gameStorePage.english,
          &settings.gameStorePage.korean, &settings.gameStorePage.chinese})
        EXPECT_TRUE(page->starts_with("https://")) << *page;
    for (int slot = 1; slot <= DeploymentSettings::SIBLING_APPS; ++slot) {
        const SiblingApp& app = *settings.siblingApp(slot);
        EXPECT_FALSE(app.linkName.empty()) << slot;
        EXPECT_TRUE(app.androidUrl.starts_with("https://")) << slot;
        for (const char* language : {"Japanese", "English", "Korean", "Chinese"}) {
            EXPECT_FALSE(app.name.in(language).empty()) << slot << " " << language;
            EXPECT_FALSE(app.tagline.in(language).empty()) << slot << " " << language;
        }
        for (const std::string* icon : {&app.icon, &app.iconSmall})
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CC_ASSET_DIR) / (*icon + ".png")))
                << *icon;
    }
    EXPECT_EQ(settings.siblingApp(0), nullptr);
    EXPECT_EQ(settings.siblingApp(4), nullptr);
}

TEST(DeploymentSettings, AWrongShapeIsRefusedWithoutQuotingAValue) {
    DeploymentSettings settings;
    std::string error;
    EXPECT_FALSE(
        DeploymentSettings::parse(nlohmann::json::parse(R"({"adSdkKey": 12345678})"), settings, error));
    EXPECT_EQ(error.find("12345678"), std::string::npos) << error;
    EXPECT_FALSE(DeploymentSettings::parse(nlohmann::json::parse(R"({"siblingApps": [{}, {}, {}, {}]})"),
                                           settings, error));
}
