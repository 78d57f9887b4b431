// Stage 7: three lockers. The first is a trap, the second is empty, the third holds a gun and a
// poster with the door's key behind it.
#pragma once

#include "stages/StageAction.h"

class Stage7Action : public StageAction {
    ENGINE_COMPONENT(Stage7Action)
public:
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 7;
    static constexpr int BOSS_END = 1;
    static constexpr int GUN_END = 5;

    // state (the slot list, "item/gun" and "item/key", and tappedItem come with StageAction)
    bool isOpenedLocker2 = false;
    bool isOpenedLocker3 = false;
    bool isPosterClicked = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_locker1);
    ENGINE_FIELD(engine::ObjectHandle, object_locker2);
    ENGINE_FIELD(engine::ObjectHandle, object_locker3);
    ENGINE_FIELD(engine::ObjectHandle, poster_click_point); // the poster's tap area, once locker 3 is open
    ENGINE_FIELD(engine::ObjectHandle, image_powder);       // the gun in locker 3
    ENGINE_FIELD(engine::ObjectHandle, image_key);          // behind the poster
    ENGINE_FIELD(engine::ObjectHandle, door);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_locker1_open);
    ENGINE_FIELD(engine::Sprite, image_locker2_open);
    ENGINE_FIELD(engine::Sprite, image_locker3_open);
    ENGINE_FIELD(engine::Sprite, image_locker3_poster);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemGun); // slot pictures
    ENGINE_FIELD(engine::Sprite, itemKey);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onOpenLocker1);
    ENGINE_HANDLER(onOpenLocker2);
    ENGINE_HANDLER(onOpenLocker3);
    ENGINE_HANDLER(onTapPoster);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapPowder);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapBoss);

    // the drop: only the key on the door counts
    void ItemUseAction(const ItemDrop& drop) override;
    void ResetItemPos() override;

private:
    void onItemUse();

    // sequences
    void doGameOver();
    void doGameOver5();
};
