// The language chosen from the device language, the tests of it, and the fonts and sizes that follow.
#include "engine/Engine.h"
#include "engine/platform/FakePlatform.h"
#include "engine/ui/Localization.h"
#include "text/LocalizeUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* FOUR_LANGUAGES =
    R"({"languages": ["Japanese", "English", "Korean", "Chinese"], "texts": {}})";

// Every font field names its use and column, so a getter shows which one it took.
std::string fontScene() {
    std::string fields;
    for (const char* use : {"hintFont", "SceneStartFont", "ItemTitleFont", "ItemTextFont", "howTofont"})
        for (const char* column : {"JP", "ZN", "KO", "EN"}) {
            const std::string name = std::string(use) + "_" + column;
            fields += ", \"" + name + "\": \"fonts/" + name + ".ttc\"";
        }
    return R"({"objects": [{"name": "LocalizeUtil", "components": [{"type": "LocalizeUtil")" + fields +
           "}]}]}";
}

struct Localize : ::testing::Test {
    std::filesystem::path root;
    std::unique_ptr<engine::Engine> engine;
    engine::FakePlatform platform;
    engine::SceneBuild build;
    LocalizeUtil* util = nullptr;

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("cc-localize-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::create_directories(root / "assets" / "text");
        std::ofstream(root / "assets" / "text" / "localization.json") << FOUR_LANGUAGES;
        engine::EngineOptions options;
        options.assetRoot = root / "assets";
        options.dataDir = root / "data";
        engine = std::make_unique<engine::Engine>(options, platform.services());
        build = engine->loader().buildFromText("fonts", fontScene(), "fonts.json");
        ASSERT_TRUE(build.scene) << build.error;
        util = build.scene->roots().front()->getComponent<LocalizeUtil>();
    }
    void TearDown() override {
        build.scene.reset();
        engine.reset();
        std::filesystem::remove_all(root);
    }
    void deviceSays(const std::string& language) {
        platform.language = language;
        LocalizeUtil::chooseLanguage();
    }
    static void onlyKnows(const char* table) {
        engine::Localization::instance().clear();
        std::string error;
        engine::Localization::instance().loadFromText(table, error);
        ASSERT_EQ(error, "");
    }
    // Which column every font getter took, when they agree.
    std::string fontColumn() {
        const LocalizeFont fonts[] = {util->getHintFont(), util->getSceneStartFont(),
                                      util->getItemTitleFont(), util->getItemTextFont(),
                                      util->getHowToFont()};
        const std::string column = fonts[0].font.substr(fonts[0].font.size() - 6, 2);
        for (const LocalizeFont& font : fonts) {
            EXPECT_EQ(font.font.substr(font.font.size() - 6, 2), column) << font.font;
            EXPECT_EQ(font.fontFace, fonts[0].fontFace);
        }
        return column;
    }
};

TEST_F(Localize, TheDeviceLanguagePicksTheLanguageItsFontsAndSizes) {
    struct Case {
        const char* device;
        const char* language;
        TextLang lang;
        const char* column;
        int face, hintSize, itemDetailSize, battleCommandSize;
    };
    const Case cases[] = {
        {"Korean", "Korean", TextLang::Korean, "KO", 1, 38, 36, 40},
        {"German", "English", TextLang::English, "EN", 0, 30, 30, 48},
        {"French", "English", TextLang::English, "EN", 0, 30, 30, 48},
        {"ChineseTraditional", "Chinese", TextLang::Chinese, "ZN", 2, 38, 36, 48},
        {"ChineseSimplified", "Chinese", TextLang::Chinese, "ZN", 2, 38, 36, 48},
        {"Japanese", "Japanese", TextLang::Japanese, "JP", 0, 38, 36, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        deviceSays(c.device);
        EXPECT_EQ(LocalizeUtil::getLang(), c.language);
        EXPECT_EQ(LocalizeUtil::textLang(), c.lang);
        EXPECT_EQ(LocalizeUtil::isJapanese(), c.lang == TextLang::Japanese);
        EXPECT_EQ(LocalizeUtil::isEnglish(), c.lang == TextLang::English);
        EXPECT_EQ(LocalizeUtil::isKorea(), c.lang == TextLang::Korean);
        EXPECT_EQ(LocalizeUtil::isChinese(), c.lang == TextLang::Chinese);
        EXPECT_EQ(fontColumn(), c.column);
        EXPECT_EQ(util->getHintFont().fontFace, c.face);
        EXPECT_EQ(LocalizeUtil::getHintFontSize(), c.hintSize);
        EXPECT_EQ(LocalizeUtil::getItemDetailFontSize(), c.itemDetailSize);
        EXPECT_EQ(LocalizeUtil::getBattleCommandFontSize(), c.battleCommandSize);
    }
}

TEST_F(Localize, ALanguageTheFacilityLacksFallsBackToJapaneseEverywhere) {
    onlyKnows(R"({"languages": ["Japanese", "English", "Chinese"], "texts": {}})");
    deviceSays("Korean");
    EXPECT_EQ(LocalizeUtil::getLang(), "Korean");
    EXPECT_FALSE(LocalizeUtil::isKorea());
    EXPECT_FALSE(LocalizeUtil::isJapanese());
    EXPECT_FALSE(LocalizeUtil::isEnglish());
    EXPECT_FALSE(LocalizeUtil::isChinese());
    EXPECT_EQ(LocalizeUtil::textLang(), TextLang::Japanese);
    EXPECT_EQ(fontColumn(), "JP");
    EXPECT_EQ(util->getHintFont().fontFace, 0);
    EXPECT_EQ(LocalizeUtil::getBattleCommandFontSize(), 48);
}

TEST_F(Localize, AnEmptyFacilityReadsTheTablesAndRegionsDoNotCount) {
    engine::Localization::instance().clear();
    deviceSays("English");
    EXPECT_TRUE(LocalizeUtil::isEnglish()); // the four languages were read again
    EXPECT_EQ(engine::Localization::instance().languages().size(), 4u);

    onlyKnows(R"j({"languages": ["Japanese", "English (United States)"], "texts": {}})j");
    EXPECT_TRUE(LocalizeUtil::isEnglish());
    EXPECT_EQ(fontColumn(), "EN");
}

} // namespace
