// Stage 8: two freshly papered walls. Under the first a door with the boss behind it, under the
// second a poster with the way out behind it; the room's own door never opens. No items.
#pragma once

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

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_wall1);
    ENGINE_FIELD(engine::ObjectHandle, object_wall2);
    ENGINE_FIELD(engine::ObjectHandle, object_door_wall1); // the door hidden in wall 1
    ENGINE_FIELD(engine::ObjectHandle, object_door_boss);  // that door open, the boss in it
    ENGINE_FIELD(engine::ObjectHandle, object_poster);
    ENGINE_FIELD(engine::ObjectHandle, object_hole);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_wall2); // a wall without paper, for both walls
    ENGINE_FIELD(engine::Sprite, image_poster2);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onOpenWall1);
    ENGINE_HANDLER(onOpenWall1After);
    ENGINE_HANDLER(onOpenWall2);
    ENGINE_HANDLER(onTapPoster);
    ENGINE_HANDLER(onTapHole);
    ENGINE_HANDLER(onTapDoor);

private:
    // sequences
    void doGameOver();
    void doClear();
};
