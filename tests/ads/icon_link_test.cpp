// The promotion icons: pictures go onto the tagged buttons by themselves only on the title, the
// ending puts them on at will, and a tap opens the slot's store page.
#include "AdsTestGame.h"

#include "ads/IconLinkManager.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using ads_test::AdsTestGame;

namespace {

// Three icon buttons as a screen lays them out: see-through and not tappable until a picture comes.
constexpr const char* ICON_SCENE = R"({"objects": [
  {"name": "Icon1", "tag": "iconlink1", "components": [{"type": "Image", "color": [1, 1, 1, 0]},
   {"type": "Button", "interactable": false, "onClick": [{"call": "IconLink.OnTapIconLink", "arg": 1}]}, {"type": "IconLink"}]},
  {"name": "Icon2", "tag": "iconlink2", "components": [{"type": "Image", "color": [1, 1, 1, 0]},
   {"type": "Button", "interactable": false, "onClick": [{"call": "IconLink.OnTapIconLink", "arg": 2}]}, {"type": "IconLink"}]},
  {"name": "Icon3", "tag": "iconlink3", "components": [{"type": "Image", "color": [1, 1, 1, 0]},
   {"type": "Button", "interactable": false, "onClick": [{"call": "IconLink.OnTapIconLink", "arg": 3}]}, {"type": "IconLink"}]}
]})";

struct Icons {
    AdsTestGame game;
    IconLinkManager* links = nullptr;

    explicit Icons(const std::string& firstScene) {
        game.enter(firstScene, 1, ICON_SCENE);
        links = &game.engine()
                     .scenes()
                     .persistentScene()
                     .createObject("IconLinkManager")
                     .addComponent<IconLinkManager>();
        game.game.advance(0.1);
    }
    // Which slots' buttons carry their picture, opaque and tappable.
    std::vector<int> dressed() {
        std::vector<int> slots;
        for (int id = 1; id <= 3; ++id) {
            engine::GameObject& icon = game.game.object("Icon" + std::to_string(id));
            const auto* image = icon.getComponent<engine::Image>();
            if (image->getSprite() == links->getIconData(id) && !image->getSprite().empty() &&
                image->getColor() == engine::WHITE && icon.getComponent<engine::Button>()->interactable)
                slots.push_back(id);
        }
        return slots;
    }
};

const std::vector<int> ALL = {1, 2, 3};

} // namespace

TEST(IconLinks, TheTitlePutsEachSlotsPictureOnItsButtonEveryTimeItOpens) {
    Icons icons("title");
    EXPECT_EQ(icons.dressed(), ALL);
    EXPECT_EQ(icons.links->getIconData(2).path, "promo/two_small");
    icons.game.enter("select", 1, ICON_SCENE);
    icons.game.enter("title", 1, ICON_SCENE);
    icons.game.game.advance(0.1);
    EXPECT_EQ(icons.dressed(), ALL);
}

TEST(IconLinks, ElsewhereAWaitingPictureWaitsForTheTitle) {
    Icons icons("select");
    icons.game.game.advance(1.0);
    EXPECT_TRUE(icons.dressed().empty());
    EXPECT_TRUE(icons.links->icon1Loaded);
    icons.game.enter("title", 1, ICON_SCENE);
    icons.game.game.advance(0.1);
    EXPECT_EQ(icons.dressed(), ALL);
}

TEST(IconLinks, TheEndingPutsThePicturesOnWhenItAsks) {
    Icons icons("ending");
    EXPECT_TRUE(icons.dressed().empty());
    icons.links->showIconLinksEnding();
    EXPECT_EQ(icons.dressed(), ALL);
}

TEST(IconLinks, ATapOpensTheSlotsStorePageAndAnUnknownSlotOpensAnEmptyAddress) {
    Icons icons("title");
    icons.game.game.object("Icon2").getComponent<engine::Button>()->tap();
    icons.game.game.object("Icon1").getComponent<IconLink>()->OnTapIconLink(7);
    EXPECT_EQ(icons.game.game.platform.openedUrls, (std::vector<std::string>{"https://store.test/app2", ""}));
    EXPECT_EQ(icons.links->GetLinkName(3), "three");
    EXPECT_EQ(icons.links->GetLinkName(0), "");
}
