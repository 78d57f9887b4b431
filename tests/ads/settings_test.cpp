// The deployment settings: what the shipped file holds, and which of its values are stand-ins.
#include "ads/DeploymentSettings.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

TEST(DeploymentSettings, TheShippedFileNamesEverySettingAndMarksItsStandIns) {
    const DeploymentSettings settings = DeploymentSettings::read(engine::AssetFolder(CC_ASSET_DIR));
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

// Values the views could not show are refused when the file is read, naming the member.
TEST(DeploymentSettings, ABadColourOrAnOverlongValueIsRefusedNamingTheMember) {
    const std::string huge(200'000, 'x');
    const struct {
        std::string json;
        std::string named;
    } cases[] = {
        {R"({"siblingApps": [{}, {"colour": "#GGGGGG"}]})", "siblingApps[1].colour"},
        {R"({"siblingApps": [{"colour": "red"}]})", "siblingApps[0].colour"},
        {"{\"infoUrl\": \"" + huge + "\"}", "infoUrl"},
        {"{\"siblingApps\": [{\"name\": {\"Korean\": \"" + huge + "\"}}]}", "siblingApps[0].name.Korean"},
        {R"({"adUnits": {"ios": {"banner": 7}}})", "adUnits.ios.banner"},
    };
    for (const auto& c : cases) {
        DeploymentSettings settings;
        std::string error;
        EXPECT_FALSE(DeploymentSettings::parse(nlohmann::json::parse(c.json), settings, error)) << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_LT(error.size(), 200u) << c.named;
    }
    DeploymentSettings settings;
    std::string error;
    EXPECT_TRUE(DeploymentSettings::parse(
        nlohmann::json::parse(R"({"siblingApps": [{"colour": "#3fA09b"}]})"), settings, error))
        << error;
}

TEST(DeploymentSettings, AMissingOrBrokenFileGivesEmptyValuesAndOneWarningNamingIt) {
    const auto root = std::filesystem::temp_directory_path() / ("cc-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "assets" / "settings");
    const engine::AssetFolder assets(root / "assets");
    const std::string file = (root / "assets" / DeploymentSettings::FILE).string();
    struct Case {
        const char* content; // null: no file
        std::string warning;
    };
    const Case cases[] = {
        {nullptr, file + ": no such file"},
        {"{\"infoUrl\": ", file + ": not valid JSON"},
        {"[\"adSdkKey\"]", file + ": the settings must be a JSON object"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        if (c.content) std::ofstream(file) << c.content;
        engine::log::openFile(root / "log.txt");
        const DeploymentSettings settings = DeploymentSettings::read(assets);
        engine::log::closeFile();
        EXPECT_TRUE(settings.infoUrl.empty());
        EXPECT_TRUE(settings.siblingApp(1)->androidUrl.empty());
        std::ifstream log(root / "log.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        std::filesystem::remove(root / "log.txt");
        ASSERT_EQ(lines.size(), 1u) << (c.content ? c.content : "no file");
        EXPECT_NE(lines[0].find(c.warning), std::string::npos) << lines[0];
    }
    std::filesystem::remove_all(root);
}
