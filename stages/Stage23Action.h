// Stage 23: the pond. On every third arrival at the pond's page a lake monster rises with the key;
// the rod from the locker fishes it (by hand it bites), and the key opens the door. The rod on the
// empty pond, the boss's wig thrown in, or a tap on the boss ends it.
#pragma once

#include "stages/StageAction.h"

class Stage23Action : public StageAction {
    ENGINE_COMPONENT(Stage23Action)
public:
    static constexpr int POND_PAGE = 2;
    static constexpr int MONSTER_EVERY = 3; // arrivals
    static constexpr double ROD_SECONDS = 2.0;
    static constexpr double BOSS_RUN_SECONDS = 0.5;
    static constexpr double POND_SOUND_DELAY = 2.0;
    static constexpr double POND_END_DELAY = 2.2;
    static constexpr double SEIZED_SECONDS = 1.6;
    static constexpr double SEIZED_END_DELAY = 0.5;
    static constexpr double BOSS_END_DELAY = 0.2;
    static constexpr double BOSS_ARRIVED_END_DELAY = 1.0;
    static constexpr double CLEAR_DELAY = 0.1;
    static constexpr int CLEAR_IMAGE = 12;
    static constexpr int STAGE = 23;
    static constexpr int BOSS_END = 1;
    static constexpr int POND_END = 2;

    // state
    int Scene3Count = 0; // arrivals at the pond's page
    bool isCheckedScene = false;
    bool isLockerOpened = false;
    bool hasRod = false;
    bool hasKey = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_locker2);
    ENGINE_FIELD(engine::ObjectHandle, object_rod);
    ENGINE_FIELD(engine::ObjectHandle, object_nessi);
    ENGINE_FIELD(engine::ObjectHandle, object_key);   // on the monster, "Image_key"
    ENGINE_FIELD(engine::ObjectHandle, object_boss);  // running to the pond
    ENGINE_FIELD(engine::ObjectHandle, object_zura1); // on the boss's head, "Image_zura"
    ENGINE_FIELD(engine::ObjectHandle, object_zura3); // floating in the pond
    ENGINE_FIELD(engine::ObjectHandle, object_boss_target);
    ENGINE_FIELD(engine::ObjectHandle, object_rod_to_key);
    ENGINE_FIELD(engine::ObjectHandle, object_rodtoZura);
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, anim10); // the monster seizing the player
    ENGINE_FIELD(engine::ObjectHandle, anim11); // what the rod pulls out of the empty pond
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_locker_open);
    ENGINE_FIELD(engine::Sprite, image_locker_close);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemRod);
    ENGINE_FIELD(engine::Sprite, itemKey);
    ENGINE_FIELD(engine::Sprite, itemZura);

    // start-up
    void awake() override;
    // The visit counter that brings the monster up.
    void update() override;

    // taps
    ENGINE_HANDLER(onTapLocker);
    ENGINE_HANDLER(onTapRod);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);

    // the drop, told apart by the dragged item's tag
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onCheckNessi();
    void onItemUseRodToPond();
    void onItemUseRodToKey();
    void onItemUseZura();
    void onItemUseKey();
    engine::Sequence doActionRodtoKey();
    engine::Sequence onUseRodZura();
    engine::Sequence doActionRodtoPond();
    engine::Sequence doActionRootKey();
};
