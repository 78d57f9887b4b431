// The rooms of stages 10 and 20 on the real room and HUD prefabs: a door fades its room to black
// and the next room loads, the first room starts with the stage's counters back at 0, and a retry
// in any room starts the stage over there.
#include "../support/TestGame.h"

#include "core/GameOverManager.h"
#include "core/StageManager.h"
#include "core/StageRoom.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A room with one door to `next` (none for the last room), the stage's HUD and the room prefab.
std::string roomScene(const std::string& next) {
    const std::string door =
        next.empty() ? ""
                     : R"({"name": "Door", "rect": {"size": [400, 700]}, "components": [{"type": "Image"},
           {"type": "Button", "onClick": [{"call": "SceneFader.FadeOutToScene", "arg": ")" +
                           next + R"("}]}]})";
    return R"({"objects": [
  {"name": "Canvas", "rect": {"stretch": true}, "components": [{"type": "CanvasScaler"}], "children": [)" +
           door + R"(]},
  {"prefab": "StageHud", "name": "StageHud"},
  {"prefab": "StageRoom", "name": "StageRoom"}
]})";
}

class RoomsGame : public test_support::TestGame {
public:
    RoomsGame() {
        linkBuiltAssets();
        linkBuiltPrefabs();
        writeScene("stage10", roomScene("stage10-1"));
        writeScene("stage10-1", roomScene("stage10-2"));
        writeScene("stage10-2", roomScene(""));
        writeScene("stage20", roomScene("stage20-1"));
        writeScene("stage20-5", roomScene(""));
        test_support::Setup setup;
        setup.drawFrames = false;
        start(setup);
    }
    int loopCount() { return store().getInt("ST10_LOOP_COUNT", 0); }
};

} // namespace

TEST(StageRooms, ADoorFadesItsRoomToBlackOverASecondThenTheNextRoomLoads) {
    RoomsGame game;
    StageManager::StageNumber(10);
    game.store().setInt("ST10_LOOP_COUNT", 3); // left high by a way through that was given up
    game.open("stage10");
    EXPECT_EQ(game.loopCount(), 0) << "the first room starts the count afresh";
    game.store().setInt("ST10_LOOP_COUNT", 1);

    game.tap("Canvas/Door");
    engine::GameObject& veil = game.at("StageRoom/Veil");
    EXPECT_TRUE(veil.activeSelf());
    game.run(0.5);
    const engine::Color dark = veil.getComponent<engine::Image>()->getColor();
    EXPECT_EQ(dark.r + dark.g + dark.b, 0.0f);
    EXPECT_NEAR(dark.a, 0.5f, 0.02f);
    EXPECT_EQ(game.hitAt("Canvas/Door"), "StageRoom/Veil") << "the veil takes the taps while it darkens";
    game.engine().input().keyPressed(engine::Key::Escape);
    EXPECT_FALSE(game.at("StageHud/StageMenu/menuPanel").activeSelf()) << "nor does the back key get through";
    game.run(0.5);
    EXPECT_EQ(game.sceneName(), "stage10-1");
    EXPECT_EQ(game.loopCount(), 1) << "a further room keeps what the one before stored";
    EXPECT_FALSE(game.at("StageRoom/Veil").activeSelf());

    game.tap("Canvas/Door");
    game.run(1.0);
    EXPECT_EQ(game.sceneName(), "stage10-2");
}

TEST(StageRooms, ARetryInAnyRoomStartsTheStageOverInItsFirstRoom) {
    struct Case {
        const char* room;
        int stage;
        const char* firstRoom;
        int loopCountAfter;
        int cameraAfter;
    };
    const Case cases[] = {
        {"stage10-2", 10, "stage10", 0, 1},
        {"stage10", 10, "stage10", 0, 1},
        {"stage20-5", 20, "stage20", 4, 1}, // stage 20 resets nothing: its room 3 rewrites the camera
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        RoomsGame game;
        StageManager::StageNumber(c.stage);
        game.open(c.room);
        game.store().setInt("ST10_LOOP_COUNT", 4);
        game.store().setInt("ST20_HAS_CAMERA", 1);
        game.at("StageHud/Manager").getComponent<GameOverManager>()->showGameOver(1);
        game.frame();
        game.tap("StageHud/gameOverPanel/Panel/ButtonRetry");
        game.run(0.6);
        EXPECT_EQ(game.sceneName(), c.firstRoom);
        EXPECT_EQ(game.loopCount(), c.loopCountAfter);
        EXPECT_EQ(game.store().getInt("ST20_HAS_CAMERA", 0), c.cameraAfter);
    }
}

TEST(StageRooms, ScenesBelongToTheStageWhoseFirstRoomTheirNameHolds) {
    struct Case {
        const char* scene;
        const char* retries;
        int stage; // 0: no stage with rooms
    };
    const Case cases[] = {
        {"stage10", "stage10", 10}, {"stage10-1", "stage10", 10}, {"stage10-3", "stage10", 10},
        {"stage20", "stage20", 20}, {"stage20-6", "stage20", 20}, {"stage1", "stage1", 0},
        {"stage2", "stage2", 0},    {"stage7", "stage7", 0},      {"sp", "sp", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageRoom::retrySceneOf(c.scene), c.retries) << c.scene;
        const StageRoom::Stage* stage = StageRoom::stageOf(c.scene);
        EXPECT_EQ(stage ? stage->number : 0, c.stage) << c.scene;
    }
}
