// The item library as shipped: which windows each language's ownership opens, the collection
// rate, and the pop-up's texts, pictures and fonts in every language.
#include "TitleTestGame.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GameLaunch.h"
#include "screens/ItemCollectRate.h"
#include "screens/ItemLibraryManager.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using title_test::TitleTestGame;

namespace {

struct Language {
    const char* device;
    TextLang texts;
};
const std::vector<Language> LANGUAGES = {{"Japanese", TextLang::Japanese},
                                         {"English", TextLang::English},
                                         {"Korean", TextLang::Korean},
                                         {"ChineseSimplified", TextLang::Chinese}};

constexpr const char* TROPHY = "Canvas/Scroll View/Content/Page3/TrophyPlace/Trophy";

std::string windowPath(int item) {
    return "Canvas/Scroll View/Content/Page" + std::to_string((item - 1) / 12 + 1) + "/Slot" +
           std::to_string(item) + "/ItemWindow";
}

struct ItemLibrary : ::testing::Test {
    std::unique_ptr<TitleTestGame> launched;
    TitleTestGame& game() { return *launched; }

    // Launches into the library on a new store that owns these identifiers.
    void openWith(const char* deviceLanguage, const std::vector<std::string_view>& owned, int count = 0,
                  std::optional<engine::PixelSize> screen = std::nullopt) {
        launched.reset(); // one engine at a time
        launched = std::make_unique<TitleTestGame>(deviceLanguage, screen);
        for (std::string_view identifier : owned)
            game().store().setInt("ITEM_OWN_" + std::string(identifier), 1);
        game().store().setInt("ITEM_COUNT", count);
        launchGameInto(game().engine(), "items");
        ASSERT_EQ(game().sceneName(), "items") << game().scenes().lastError();
        game().frame();
    }
    std::set<int> shownWindows() {
        std::set<int> shown;
        for (int item = 1; item <= 32; ++item)
            if (game().shown(windowPath(item))) shown.insert(item);
        return shown;
    }
    ItemLibraryManager& manager() { return game().component<ItemLibraryManager>("ItemLibraryManager"); }
    // What the label's text takes in its own font, size and spacing, wrapped to its width.
    engine::CanvasSize taken(const std::string& path) {
        const engine::Text& label = game().component<engine::Text>(path);
        engine::TextBlock block;
        block.text = label.getText();
        block.font = {label.getFont(), label.currentFace()};
        block.pixelSize = label.getFontSize();
        block.lineSpacing = label.getLineSpacing();
        block.wrap = label.getWrap();
        return game().engine().renderer().measureText(block, game().object(path).transform().size().x);
    }
    std::string text(const std::string& path) { return game().component<engine::Text>(path).getText(); }
    std::string picture(const std::string& path) {
        return game().component<engine::Image>(path).getSprite().path;
    }
};

std::vector<std::string_view> identifiersOf(TextLang lang) {
    std::vector<std::string_view> all;
    for (const auto& [number, identifier] : langTexts(lang).ItemDicToName)
        all.push_back(identifier);
    return all;
}

std::set<int> allItems() {
    std::set<int> all;
    for (int item = 1; item <= 32; ++item)
        all.insert(item);
    return all;
}

TEST(ItemCollectRateRule, TheRateIsTheShareOfThirtyTwoCutTowardZeroAndLimited) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {1, 3},    {2, 6},    {16, 50},
                                                    {31, 96}, {32, 100}, {40, 100}, {-5, 0}};
    for (const auto& [count, rate] : cases)
        EXPECT_EQ(ItemCollectRate::rateOf(count), rate) << count << " items";
}

TEST_F(ItemLibrary, AFreshStoreShowsNoWindowButEveryNumberedBlank) {
    openWith("Japanese", {});
    EXPECT_TRUE(shownWindows().empty());
    for (int item = 1; item <= 32; ++item) {
        const std::string slot = windowPath(item).substr(0, windowPath(item).rfind('/'));
        EXPECT_TRUE(game().shown(slot)) << item;
        EXPECT_EQ(text(slot + "/Tab/Number"), std::to_string(item));
        EXPECT_EQ(text(windowPath(item) + "/Tab/Number"), std::to_string(item));
    }
    EXPECT_EQ(text("Canvas/RateCard/itemRatio"), "0%");
    EXPECT_FALSE(game().shown("Canvas/RateCard/Gauge/Fill"));
    EXPECT_FALSE(game().shown("itemPopPanel"));
    EXPECT_FALSE(game().shown("dummyPane"));
}

TEST_F(ItemLibrary, EachLanguageShowsTheItemsGotUnderItsOwnIdentifiers) {
    // Items 18 and 32 carry words and have an identifier per language; the other 30 are shared.
    std::set<int> shared = allItems();
    shared.erase(18);
    shared.erase(32);
    for (const Language& owner : LANGUAGES)
        for (const Language& reader : LANGUAGES) {
            openWith(reader.device, identifiersOf(owner.texts), 32);
            EXPECT_EQ(shownWindows(), owner.texts == reader.texts ? allItems() : shared)
                << "got in " << owner.device << ", read in " << reader.device;
        }
}

TEST_F(ItemLibrary, WindowsShowTheirItemsPictureInTheLanguageInUse) {
    for (const Language& language : LANGUAGES) {
        openWith(language.device, identifiersOf(language.texts));
        for (int item = 1; item <= 32; ++item)
            EXPECT_EQ(picture(windowPath(item) + "/Picture"),
                      "newimages/popitem/" + std::string(langTexts(language.texts).ItemDicToName[item]))
                << language.device << " item " << item;
    }
}

TEST_F(ItemLibrary, TheRateItsGaugeAndTheTrophyFollowTheCountOfAllLanguages) {
    openWith("English", {}, 16);
    EXPECT_EQ(text("Canvas/RateCard/itemRatio"), "50%");
    ASSERT_TRUE(game().shown("Canvas/RateCard/Gauge/Fill"));
    const float gauge = game().object("Canvas/RateCard/Gauge").transform().size().x;
    EXPECT_FLOAT_EQ(game().object("Canvas/RateCard/Gauge/Fill").transform().size().x, gauge * 0.5f);
    EXPECT_FALSE(game().shown(TROPHY));
    openWith("English", {}, 33);
    EXPECT_EQ(text("Canvas/RateCard/itemRatio"), "100%");
    EXPECT_FLOAT_EQ(game().object("Canvas/RateCard/Gauge/Fill").transform().size().x, gauge);
    EXPECT_TRUE(game().shown(TROPHY)) << "the whole collection earns the trophy";
}

TEST_F(ItemLibrary, ThePopUpShowsEveryItemsTextsInTheLanguagesFontsAndSizesWithinTheirBoxes) {
    for (const Language& language : LANGUAGES) {
        openWith(language.device, identifiersOf(language.texts));
        const LangTexts& texts = langTexts(language.texts);
        const int detailSize = language.texts == TextLang::English ? 30 : 36;
        const LocalizeFont titleFont = LocalizeUtil::Instance()->getItemTitleFont();
        const LocalizeFont textFont = LocalizeUtil::Instance()->getItemTextFont();
        for (int item = 1; item <= 32; ++item) {
            manager().onTapItem(item - 1);
            ASSERT_TRUE(game().shown("itemPopPanel")) << item;
            EXPECT_EQ(text("itemPopPanel/Panel/itemName"), texts.ItemName[item - 1]);
            EXPECT_EQ(text("itemPopPanel/Panel/itemDetail"), texts.ItemDetail[item - 1]);
            const engine::Text& name = game().component<engine::Text>("itemPopPanel/Panel/itemName");
            const engine::Text& detail = game().component<engine::Text>("itemPopPanel/Panel/itemDetail");
            EXPECT_EQ(name.getFont(), titleFont.font);
            EXPECT_EQ(name.currentFace(), titleFont.fontFace);
            EXPECT_EQ(detail.getFont(), textFont.font);
            EXPECT_EQ(detail.currentFace(), textFont.fontFace);
            EXPECT_EQ(detail.getFontSize(), detailSize);
            EXPECT_EQ(picture("itemPopPanel/Panel/itemPopupImage"),
                      "newimages/popitem/" + std::string(texts.ItemDicToName[item]));
            for (const char* label : {"itemPopPanel/Panel/itemName", "itemPopPanel/Panel/itemDetail"}) {
                const engine::Vec2 box = game().object(label).transform().size();
                const engine::CanvasSize size = taken(label);
                EXPECT_GT(size.height, 0) << label;
                EXPECT_LE(size.width, box.x) << language.device << " item " << item << ": " << text(label);
                EXPECT_LE(size.height, box.y) << language.device << " item " << item << ": " << text(label);
            }
            manager().hideItemPop();
            EXPECT_FALSE(game().shown("itemPopPanel"));
            EXPECT_FALSE(game().shown("dummyPane"));
        }
    }
}

TEST_F(ItemLibrary, EveryShapeKeepsTheScreenInOrderTopToBottomWithAllOfThePopUpOnScreen) {
    for (const engine::PixelSize screen :
         {engine::PixelSize{1080, 1920}, engine::PixelSize{1080, 2400}, engine::PixelSize{1440, 1920}}) {
        openWith("English", {ConstShared::POP_ITEM_ROD}, 1, screen);
        const auto bounds = [this](const std::string& path) {
            return game().object(path).transform().worldBounds();
        };
        const engine::Rect canvas = bounds("Canvas");
        const auto onScreen = [&](const std::string& path) {
            const engine::Rect rect = bounds(path);
            return canvas.contains(rect.min) && canvas.contains(rect.max);
        };
        const std::string on = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // top to bottom, none over the next (y up)
        const std::vector<std::string> column = {"Canvas/Header", "Canvas/Scroll View", "Canvas/PageNation",
                                                 "Canvas/RateCard"};
        for (size_t i = 0; i < column.size(); ++i) {
            EXPECT_TRUE(onScreen(column[i])) << column[i] << " on " << on;
            if (i > 0) {
                EXPECT_LE(bounds(column[i]).max.y, bounds(column[i - 1]).min.y) << column[i] << " on " << on;
            }
        }
        EXPECT_TRUE(onScreen("Canvas/ButtonHome")) << on;
        for (int item = 1; item <= 12; ++item) // the first page, tabs included
            EXPECT_TRUE(onScreen(windowPath(item) + "/Tab")) << item << " on " << on;
        manager().onTapItem(0);
        EXPECT_TRUE(onScreen("itemPopPanel/Panel")) << on;
    }
}

} // namespace
