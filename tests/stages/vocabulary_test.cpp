// The helpers stage scripts are written in, on the real stage HUD: lockers and doors, the item get
// through the slot list, the timed ends, a cancelled move and the way into the next room.
#include "StageTestGame.h"

#include "stages/StageAction.h"

#include <gtest/gtest.h>

using stage_test::StageTestGame;

namespace {

constexpr int STAGE = 7;

// A stage whose handlers each use one helper.
class VocabularyStage : public StageAction {
    ENGINE_COMPONENT(VocabularyStage)
public:
    ENGINE_FIELD(engine::ObjectHandle, locker);
    ENGINE_FIELD(engine::ObjectHandle, door);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::Sprite, image_open);
    ENGINE_FIELD(engine::Sprite, itemKey);
    bool isOpenedLocker = false;
    bool isDoorOpened = false;
    int ledOn = 0;
    engine::TweenHandle move;

    void awake() override {
        itemList.setSlots({item1, item2});
        itemList.addKnownItem(Const::TAG_KEY, itemKey);
    }
    void onTapLocker() { openOnce(isOpenedLocker, locker, image_open, SEConst::s_locker); }
    void onTapDoor() {
        if (openDoorOnFirstTap(isDoorOpened, door, image_open)) return;
        ++ledOn;
    }
    void onTapKey() { beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY); }
    void onTapItemGetOk() { finishItemGet(); }
    void onTapGun() { gameOverAfter(1.0, 5, SEConst::s_go5); }
    void onTapExit() { stageClearAfter(0.1, 1, STAGE); }
    void onTapMove() { move = moveBy(locker, {0.0f, 300.0f}, 1.0); }
    void onTapStop() { cancelTween(move); }
    void onTapRoomDoor() { fadeToRoom("room2"); }
};
ENGINE_REGISTER_COMPONENT(VocabularyStage)

constexpr const char* SCENE = R"({"objects": [
  {"name": "Canvas", "rect": {"stretch": true}, "components": [{"type": "CanvasScaler", "matchWidthOrHeight": 0}],
   "children": [
    {"name": "locker", "rect": {"pos": [-200, 0], "size": [300, 500]}, "components": [{"type": "Image", "sprite": "stage/stage1/shelf_close"}]},
    {"name": "Image_door", "rect": {"pos": [200, 0], "size": [300, 500]}, "components": [{"type": "Image", "sprite": "stage/stage1/door_close"}]}]},
  {"name": "Fader", "rect": {"stretch": true}, "components": [{"type": "SceneFader", "fadetarget": "Fader/Veil"}],
   "children": [{"name": "Veil", "active": false, "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#00000000"}]}]},
  {"prefab": "StageHud", "name": "StageHud", "overrides": {
     "Manager": {"components": [{"type": "VocabularyStage", "gameOverlap": "~/gameOverlap",
       "locker": "Canvas/locker", "door": "Canvas/Image_door", "item1": "~/ItemBar/item1", "item2": "~/ItemBar/item2",
       "image_open": "stage/stage1/door_open", "itemKey": "newimages/popitem/m05_key_POP"}]},
     "ItemBar": {"children": [
       {"name": "item1", "rect": {"pos": [-402, 0], "size": [160, 160]}, "components": [{"type": "Image"}]},
       {"name": "item2", "rect": {"pos": [-202, 0], "size": [160, 160]}, "components": [{"type": "Image"}]}]}}}
]})";

constexpr const char* BLOCKER = "StageHud/gameOverlap";

struct Vocabulary : ::testing::Test {
    StageTestGame game{StageTestGame::Assets::GameWithOwnScenes};
    VocabularyStage* stage = nullptr;

    void SetUp() override {
        game.store().setInt(Const::KEY_SHOW_HOWTO, 1);
        game.writeScene("room2", R"({"objects": []})");
        game.load("vocabulary", SCENE);
        stage = &game.component<VocabularyStage>("StageHud/Manager");
    }
};

} // namespace

TEST_F(Vocabulary, ALockerOpensOnlyOnItsFirstTapAndADoorLeadsOnOnlyAtItsSecond) {
    stage->onTapLocker();
    stage->onTapLocker();
    EXPECT_EQ(game.played("s_locker"), 1) << "the second tap plays nothing";
    EXPECT_EQ(game.picture("Canvas/locker").path, "stage/stage1/door_open");

    stage->onTapDoor();
    EXPECT_EQ(game.played("s_door_open"), 1);
    EXPECT_EQ(game.picture("Canvas/Image_door").path, "stage/stage1/door_open");
    EXPECT_EQ(stage->ledOn, 0);
    stage->onTapDoor();
    stage->onTapDoor();
    EXPECT_EQ(stage->ledOn, 2);
    EXPECT_EQ(game.played("s_door_open"), 1);
}

TEST_F(Vocabulary, AnItemGotThroughTheSlotListTakesTheFirstSlotWithItsPictureAndTag) {
    EXPECT_FALSE(game.shown("StageHud/ItemBar/item1")) << "slots start hidden";
    stage->onTapKey();
    EXPECT_TRUE(game.shown(BLOCKER));
    EXPECT_TRUE(game.shown("StageHud/itemPopPanel"));
    EXPECT_EQ(game.played("s_get"), 1);

    stage->onTapItemGetOk();
    EXPECT_FALSE(game.shown(BLOCKER));
    EXPECT_FALSE(game.shown("StageHud/itemPopPanel"));
    EXPECT_EQ(game.played("s_OK"), 1);
    EXPECT_TRUE(game.shown("StageHud/ItemBar/item1"));
    EXPECT_EQ(game.object("StageHud/ItemBar/item1").tag(), "item/key");
    EXPECT_EQ(game.picture("StageHud/ItemBar/item1").path, "newimages/popitem/m05_key_POP");
    EXPECT_FALSE(game.shown("StageHud/ItemBar/item2"));
}

TEST_F(Vocabulary, TimedEndsWaitThenShowTheirPanelAndLeaveTheBlockerToTheStage) {
    stage->onTapGun();
    game.run(0.9);
    EXPECT_FALSE(game.shown("StageHud/gameOverPanel"));
    EXPECT_EQ(game.played("s_go5"), 0);
    game.run(0.2);
    EXPECT_TRUE(game.shown("StageHud/gameOverPanel"));
    EXPECT_EQ(game.picture("StageHud/gameOverPanel/Panel/gameOverImage").path, "newimages/endimage/GO5");
    EXPECT_EQ(game.played("s_go5"), 1);
    EXPECT_FALSE(game.shown(BLOCKER));

    stage->onTapExit();
    game.frame();
    EXPECT_EQ(game.store().getInt("CLEARED_SCENE_7"), 0);
    game.run(0.2);
    EXPECT_EQ(game.store().getInt("CLEARED_SCENE_7"), 1);
    EXPECT_TRUE(game.shown("StageHud/clearPanel"));
}

TEST_F(Vocabulary, AStageClearsOnceThoughItsWayOutIsTakenTwice) {
    stage->onTapExit(); // a quick double tap on a door whose clear follows after a moment
    game.frame();
    stage->onTapExit();
    game.run(0.3);
    EXPECT_TRUE(game.shown("StageHud/clearPanel"));
    EXPECT_EQ(game.played("s_cl1"), 1) << "one jingle, one clear";
}

TEST_F(Vocabulary, ACancelledMoveStopsWhereItIsAndIsForgotten) {
    const float start = game.object("Canvas/locker").transform().localPosition().y;
    stage->onTapMove();
    game.run(0.5);
    stage->onTapStop();
    EXPECT_FALSE(stage->move.isActive());
    const float stopped = game.object("Canvas/locker").transform().localPosition().y;
    EXPECT_GT(stopped, start + 50.0f);
    EXPECT_LT(stopped, start + 250.0f);
    game.run(1.0);
    EXPECT_FLOAT_EQ(game.object("Canvas/locker").transform().localPosition().y, stopped);
    stage->onTapStop(); // once more: nothing
}

TEST_F(Vocabulary, TheNextRoomLoadsOnceTheTapBlockerHasFadedToBlack) {
    stage->onTapRoomDoor();
    game.run(0.5);
    EXPECT_TRUE(game.shown(BLOCKER)); // the room's own blocker is the veil, not the fader's
    EXPECT_FALSE(game.shown("Fader/Veil"));
    EXPECT_EQ(game.sceneName(), "vocabulary");
    game.run(0.6);
    EXPECT_EQ(game.sceneName(), "room2");
}
