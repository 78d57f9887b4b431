// Stage 10, the office room: the hammer breaks the patched wall, the key behind it unlocks the
// door, and the door leads into the rooms of Stage10SubAction ("stage10-1" and on). The rooms
// count the passes in the store; this room's StageRoom prefab sets the count back to 0 when it
// starts, so every way into the stage starts the walk afresh.
#pragma once

#include "stages/StageAction.h"

class Stage10Action : public StageAction {
    ENGINE_COMPONENT(Stage10Action)
public:
    static constexpr std::string_view FIRST_LOOP_ROOM = "stage10-1";

    // state
    bool hasHammer = false;
    bool hasKey = false;
    bool isWallBroken = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_item_hammer); // the hammer on the crate
    ENGINE_FIELD(engine::ObjectHandle, object_item_key);    // the key behind the wall
    ENGINE_FIELD(engine::ObjectHandle, object_wall);        // "Image_brokenwall"
    ENGINE_FIELD(engine::ObjectHandle, object_door);        // "Image_door"
    ENGINE_FIELD(engine::ObjectHandle, item1);              // the hammer in the slot
    ENGINE_FIELD(engine::ObjectHandle, item2);              // the key in the slot
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_wall_broken2);
    ENGINE_FIELD(engine::Sprite, image_door_open_locked);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapHammer);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);

    // the drop: the hammer on the wall, the key on the door
    void ItemUseAction(const ItemDrop& drop) override;
    // The key stays at the door once used; the hammer always goes home.
    void ResetItemPos() override;

private:
    void onHammerUse();
    void onKeyUse();
};
