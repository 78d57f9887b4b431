// Stage 1 on its real scene: the solution path through the finger, the pot's page rule, the locked
// door, the boss, the shelf, the first-launch record and the scene's required objects.
#include "StageTestGame.h"

#include "core/SnapScrollView.h"
#include "stages/Stage1Action.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using stage_test::StageTestGame;

namespace {

constexpr const char* POT = "Canvas/ScrollView/Content/Page1/pod";
constexpr const char* KEY = "Canvas/ScrollView/Content/Page1/key";
constexpr const char* SHELF = "Canvas/ScrollView/Content/Page1/shelf";
constexpr const char* DOOR = "Canvas/ScrollView/Content/Page0/Image_door";
constexpr const char* BOSS = "Canvas/ScrollView/Content/Page0/boss";
constexpr const char* SLOT_KEY = "StageHud/ItemBar/item";
constexpr const char* BLOCKER = "StageHud/gameOverlap";
constexpr const char* ITEM_POP = "StageHud/itemPopPanel";
constexpr const char* OK = "StageHud/itemPopPanel/Panel/ButtonOk";
constexpr const char* CLEAR_PANEL = "StageHud/clearPanel";
constexpr const char* GAME_OVER_PANEL = "StageHud/gameOverPanel";

struct Stage1 : ::testing::Test {
    StageTestGame game{StageTestGame::Assets::Game};
    Stage1Action* stage = nullptr;
    SnapScrollView* view = nullptr;
    float potRestY = 0.0f;

    void SetUp() override {
        // the how-to that opens by itself on the very first launch would cover the room
        game.store().setInt("SHOW_HOWTO", 1);
        game.open("stage1");
        stage = &game.component<Stage1Action>("StageHud/Manager");
        view = &game.component<SnapScrollView>("Canvas/ScrollView");
        potRestY = potY();
    }
    float potY() { return game.object(POT).transform().localPosition().y; }
    float potHeight() { return game.object(POT).transform().size().y; }
    // A page turn, left to see the right-hand page, and the glide to rest.
    void turnTo(int page) {
        game.swipe(page > view->hIndex ? -600.0f : 600.0f);
        game.advance(1.5);
        ASSERT_EQ(view->hIndex, page);
    }
    void getKey() {
        turnTo(1);
        game.tap(POT);
        game.advance(0.3);
        game.tap(KEY);
        game.tap(OK);
        game.advance(0.3);
    }
};

} // namespace

TEST_F(Stage1, TheKeyUnderThePotOpensTheDoorAndTheOpenDoorClearsTheStage) {
    EXPECT_FALSE(game.shown(KEY));
    EXPECT_FALSE(game.shown(SLOT_KEY));
    EXPECT_FALSE(game.shown(ITEM_POP));

    turnTo(1);
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 1.0f);
    game.tap(POT);
    game.advance(0.3);
    EXPECT_EQ(game.played("s_set"), 1);
    EXPECT_TRUE(game.shown(KEY));
    EXPECT_FLOAT_EQ(potY(), potRestY + potHeight()) << "lifted by its own height";

    game.tap(KEY);
    EXPECT_EQ(game.played("s_get"), 1);
    EXPECT_TRUE(game.shown(ITEM_POP));
    EXPECT_EQ(game.picture("StageHud/itemPopPanel/Panel/itemPopupImage").path, "newimages/popitem/m05_key_POP");
    EXPECT_TRUE(game.shown(BLOCKER)) << "no other tap lands while the pop-up shows";

    game.tap(OK);
    game.advance(0.3);
    EXPECT_EQ(game.played("s_OK"), 1);
    EXPECT_FALSE(game.shown(ITEM_POP));
    EXPECT_FALSE(game.shown(BLOCKER));
    EXPECT_FALSE(game.shown(KEY));
    EXPECT_TRUE(game.shown(SLOT_KEY));
    EXPECT_EQ(game.played("s_set"), 2);
    EXPECT_FLOAT_EQ(potY(), potRestY) << "the OK puts the pot back";

    turnTo(0);
    game.drag(StageTestGame::centre(game.object(SLOT_KEY)), StageTestGame::centre(game.object(DOOR)), false);
    EXPECT_EQ(game.picture(DOOR).path, "stage/stage1/door_open") << "open while the finger is still down";
    EXPECT_EQ(game.played("s_door_open"), 1);
    EXPECT_FALSE(game.shown(SLOT_KEY));
    game.release(StageTestGame::centre(game.object(DOOR)));
    EXPECT_EQ(game.object(SLOT_KEY).transform().position(), game.object(DOOR).transform().position())
        << "the used key is put at the door";

    game.tap(DOOR);
    EXPECT_TRUE(game.shown(CLEAR_PANEL));
    EXPECT_EQ(game.picture("StageHud/clearPanel/Panel/clearImage").path, "newimages/endimage/CL1");
    EXPECT_EQ(game.played("s_cl1"), 1);
    EXPECT_EQ(game.store().getInt("CLEARED_SCENE_1"), 1);
}

TEST_F(Stage1, ThePotAnswersOnlyOnceTheViewRestsAtItsPage) {
    stage->onTapPot(); // on page 0
    EXPECT_EQ(game.played("s_set"), 0);

    game.swipe(-600.0f);
    ASSERT_EQ(view->hIndex, 1);
    ASSERT_LT(view->normalizedPosition().x, 1.0f) << "still gliding";
    game.tap(POT);
    EXPECT_EQ(game.played("s_set"), 0);
    EXPECT_FALSE(stage->isOpenedPod);

    game.advance(1.5);
    game.tap(POT);
    EXPECT_EQ(game.played("s_set"), 1);
    EXPECT_TRUE(stage->isOpenedPod);
}

TEST_F(Stage1, LeavingThePageDropsALiftedPotAtOnceAndAGotKeyNeverShowsAgain) {
    turnTo(1);
    game.tap(POT);
    game.advance(0.3);
    ASSERT_TRUE(game.shown(KEY));

    game.swipe(600.0f);
    game.advance(0.05); // the first glide step, and the pot's zero-length move on the next frame
    EXPECT_FALSE(stage->isOpenedPod);
    EXPECT_FALSE(game.shown(KEY));
    EXPECT_FLOAT_EQ(potY(), potRestY);
    game.advance(1.5);
    turnTo(1);
    EXPECT_FLOAT_EQ(potY(), potRestY) << "back on the page, the pot stands closed";

    game.tap(POT);
    game.advance(0.3);
    game.tap(KEY);
    game.tap(OK);
    game.advance(0.3);
    game.tap(POT);
    game.advance(0.3);
    EXPECT_TRUE(stage->isOpenedPod);
    EXPECT_FALSE(game.shown(KEY));
}

TEST_F(Stage1, TheDoorIsLockedUntilTheKeyHasBeenUsedOnIt) {
    game.tap(DOOR);
    game.tap(DOOR);
    EXPECT_EQ(game.played("s_dont_open"), 2);
    EXPECT_FALSE(game.shown(CLEAR_PANEL));
    EXPECT_EQ(game.store().getInt("CLEARED_SCENE_1"), 0);

    getKey();
    turnTo(0);
    game.tap(DOOR);
    EXPECT_EQ(game.played("s_dont_open"), 3) << "holding the key is not enough";
    EXPECT_EQ(game.picture(DOOR).path, "stage/stage1/door_close");
}

TEST_F(Stage1, TheBossEndsTheStageInBadEndOneAndNothingElseTakesATap) {
    game.tap(BOSS);
    EXPECT_TRUE(game.shown(BLOCKER));
    EXPECT_EQ(game.played("s_go1_4"), 1);
    EXPECT_TRUE(game.shown(GAME_OVER_PANEL));
    EXPECT_EQ(game.picture("StageHud/gameOverPanel/Panel/gameOverImage").path, "newimages/endimage/GO1");
    EXPECT_NE(game.hitAt(DOOR), DOOR);
}

TEST_F(Stage1, TheShelfOpensAndClosesAndDoesNothingElse) {
    turnTo(1);
    game.tap(SHELF);
    EXPECT_EQ(game.picture(SHELF).path, "stage/stage1/shelf_open");
    game.tap(SHELF);
    EXPECT_EQ(game.picture(SHELF).path, "stage/stage1/shelf_close");
    EXPECT_EQ(game.played("s_open"), 2);
    EXPECT_FALSE(stage->isOpenedPod);
    EXPECT_FALSE(stage->hasKey);
}

TEST(Stage1FirstLaunch, TheHowToOpensByItselfOnceAndNeverAgain) {
    StageTestGame game{StageTestGame::Assets::Game};
    game.open("stage1");
    EXPECT_TRUE(game.shown("StageHud/StageMenu/howtoPanel"));
    EXPECT_EQ(game.store().getInt("SHOW_HOWTO"), 1);

    game.open("stage1"); // a retry
    EXPECT_FALSE(game.shown("StageHud/StageMenu/howtoPanel"));
}

TEST(Stage1Scene, AnObjectTheScriptNeedsLeftOutOfTheSceneFailsTheLoadNamingIt) {
    const std::filesystem::path file = std::filesystem::path(CC_ASSET_DIR) / "scenes" / "stage1.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
    for (auto& object : scene["objects"])
        if (object.value("prefab", "") == "StageHud")
            for (auto& component : object["overrides"]["Manager"]["components"])
                if (component["type"] == "Stage1Action") component.erase("door");

    StageTestGame game{StageTestGame::Assets::Game};
    const engine::SceneBuild build =
        game.engine().loader().buildFromText("stage1", scene.dump(), file.string());
    EXPECT_EQ(build.scene, nullptr);
    EXPECT_NE(build.error.find("stage1.json: StageHud/Manager: Stage1Action: field \"door\" is required"),
              std::string::npos)
        << build.error;
}
