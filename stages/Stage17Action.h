// Stage 17: the boy who lost his glasses. Given them back he walks off and leaves his flying toy,
// which carries the worker out of the open window. The door is a trap and the boss a bad end.
#pragma once

#include "stages/StageAction.h"

class Stage17Action : public StageAction {
    ENGINE_COMPONENT(Stage17Action)
public:
    static constexpr int CLEAR_IMAGE = 8;
    static constexpr int STAGE = 17;
    static constexpr int BOSS_END = 1;
    static constexpr int DOOR_END = 10;
    static constexpr double BOY_WALK_SECONDS = 1.0;
    // The boy's name as the drop report gives it.
    static constexpr std::string_view BOY = "Image_boy1";

    // state
    bool isWindowOpened = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, object_window);
    ENGINE_FIELD(engine::ObjectHandle, object_glass);
    ENGINE_FIELD(engine::ObjectHandle, object_boy1);
    ENGINE_FIELD(engine::ObjectHandle, object_boy2);     // walking off, hidden at start
    ENGINE_FIELD(engine::ObjectHandle, target_boy2);     // where he walks to (its world x)
    ENGINE_FIELD(engine::ObjectHandle, object_takeheri); // the flying toy, hidden at start
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, imageWindowOpen);
    ENGINE_FIELD(engine::Sprite, imageWindowClose);
    ENGINE_FIELD(engine::Sprite, imageDoorOpen);
    ENGINE_FIELD(engine::Sprite, itemGlass);
    ENGINE_FIELD(engine::Sprite, itemTakeheri);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapWindow);
    ENGINE_HANDLER(onTapGlass);
    ENGINE_HANDLER(onTapTakeheri);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapBoss);
    // The door's bad end without the door, for a scene element to call.
    ENGINE_HANDLER(doGameOver10Wrap);

    // the drop: the glasses on the boy, the toy anywhere with the window open
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onItemUseGlass();
    void onItemUseTakeheri();

    // The trap: it opens, and the bad end follows.
    void doDoorAction();
};
