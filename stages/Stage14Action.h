// Stage 14: the boss, dozing in the refresh room's massage chair, is carried like an item and
// dropped into the bathtub; the splash throws out a key for the door. The co-worker on the wet
// floor is a trap.
#pragma once

#include "stages/StageAction.h"

class Stage14Action : public StageAction {
    ENGINE_COMPONENT(Stage14Action)
public:
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 14;
    static constexpr int ACCIDENT_END = 2;
    static constexpr double INPUT_BACK_SECONDS = 1.8; // after the boss's drop

    // state
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_boss);
    ENGINE_FIELD(engine::ObjectHandle, object_man);
    ENGINE_FIELD(engine::ObjectHandle, object_man2);  // the man in animation 5
    ENGINE_FIELD(engine::ObjectHandle, object_anim5); // the man's slip; its player starts off
    ENGINE_FIELD(engine::ObjectHandle, object_anim6); // the splash, which brings the key; likewise
    ENGINE_FIELD(engine::ObjectHandle, anim6_wave);
    ENGINE_FIELD(engine::ObjectHandle, anim6_huti); // the tub's rim, in front of the boss
    ENGINE_FIELD(engine::ObjectHandle, object_key);
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    // pictures
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemBoss);
    ENGINE_FIELD(engine::Sprite, itemKey);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapMan);
    ENGINE_HANDLER(onTapDoor);

    // the drop, told apart by the dragged item's slot entry
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onUseBoss();
    engine::Sequence disableWrap();
};
