// Stage 20, its first room ("stage20"): a key under the carpet opens the door, and the door leads
// on to the rooms of Stage20Rooms.h rather than out of the stage.
#pragma once

#include "stages/StageAction.h"

class Stage20Action : public StageAction {
    ENGINE_COMPONENT(Stage20Action)
public:
    static constexpr double CARPET_MOVE_SECONDS = 0.1;
    static constexpr std::string_view NEXT_ROOM = "stage20-1";

    // state
    bool isCarpetMoved = false;
    bool isKeyDropToDoor = false;

    // scene objects and pictures
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, object_key); // hidden at start: under the carpet
    ENGINE_FIELD(engine::ObjectHandle, object_carpet);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemKey);

    void awake() override;

    // taps
    ENGINE_HANDLER(onTapCarpet);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);

    // the drop: the key on "Image_door"
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onItemUseKey();
};
