// Stage 2: a key hangs out of reach; the boss's fishing rod brings it down, and the key opens the
// door. Reaching for the key by hand ends in a fall, and the boss is a trap.
#pragma once

#include "stages/StageAction.h"

class Stage2Action : public StageAction {
    ENGINE_COMPONENT(Stage2Action)
public:
    static constexpr double ROD_USE_SECONDS = 2.0;
    static constexpr double FALL_SECONDS = 1.8; // from the reach to the crash
    static constexpr double FALL_TO_PANEL_SECONDS = 0.8;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 2;
    static constexpr int BOSS_END = 1;
    static constexpr int FALL_END = 2;

    // state
    bool hasItemRod = false;
    bool hasItemKey = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, rod);      // the rod in the room
    ENGINE_FIELD(engine::ObjectHandle, useRod);   // the rod reaching up to the key
    ENGINE_FIELD(engine::ObjectHandle, key);      // the hanging key
    ENGINE_FIELD(engine::ObjectHandle, dummyKey); // what it hangs by; comes down with it
    ENGINE_FIELD(engine::ObjectHandle, door);
    ENGINE_FIELD(engine::ObjectHandle, anim1); // the fall, frame by frame (its player starts when shown)
    ENGINE_FIELD(engine::ObjectHandle, item1); // the rod in the item slot ("item_rod")
    ENGINE_FIELD(engine::ObjectHandle, item2); // the key in the item slot ("item_key")
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, door_open);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapRod);
    ENGINE_HANDLER(onTapItemGetOK);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapBoss);

    // the drop, for both items
    void ItemUseAction(const ItemDrop& drop) override;

private:
    engine::Sequence useRodAction();
    engine::Sequence WaitGameOver();
};
