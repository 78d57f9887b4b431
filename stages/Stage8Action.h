// Stage 8: two freshly papered walls. Under the first a door with the boss behind it, under the
// second a poster with the way out behind it; the room's own door never opens. No items.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/StageAction.h"

class Stage8Action : public StageAction {
    ENGINE_COMPONENT(Stage8Action)
public:
    static constexpr int CLEAR_IMAGE = 3;
    static constexpr int STAGE = 8;
    static constexpr int BOSS_END = 1;

    // state
    bool isOpenedWall1 = false;
    bool isOpenedWall2 = false;
    bool isPosterClicked = false;
    bool isKeyDropToDoor = false; // never set: the room's door stays locked

    // scene objects
    engine::ObjectHandle object_wall1;
    engine::ObjectHandle object_wall2;
    engine::ObjectHandle object_door_wall1; // the door hidden in wall 1
    engine::ObjectHandle object_door_boss;  // that door open, the boss in it
    engine::ObjectHandle object_poster;
    engine::ObjectHandle object_hole;
    // pictures swapped in
    engine::Sprite image_wall2; // a wall without paper, for both walls
    engine::Sprite image_poster2;

    static void describe(engine::TypeBuilder<Stage8Action>& t);

    // start-up
    void awake() override;

    // taps
    void onOpenWall1();
    void onOpenWall1After();
    void onOpenWall2();
    void onTapPoster();
    void onTapHole();
    void onTapDoor();

private:
    // sequences
    engine::Sequence doGameOver();
    engine::Sequence doClear();
};
