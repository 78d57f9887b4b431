// Stage 5: the boss's own picture, hung on his wall, gets him up from his desk; the rod then fishes
// the key off his belt, and the key opens the door. Tapping the boss, seated or risen, ends it.
#pragma once

#include "stages/StageAction.h"

class Stage5Action : public StageAction {
    ENGINE_COMPONENT(Stage5Action)
public:
    static constexpr std::string_view ITEM_ROD = "item/rod";
    static constexpr std::string_view ITEM_PICTURE = "item/picture";
    static constexpr std::string_view ITEM_KEY = "item/key";
    static constexpr double BOSS_RISE_SECONDS = 0.5;
    static constexpr double ROD_USE_SECONDS = 2.0;
    static constexpr double NOTICED_TO_PANEL_SECONDS = 0.5;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 5;
    static constexpr int BOSS_END = 1;

    // state
    bool isUseRod = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, image_boss);       // at his desk
    ENGINE_FIELD(engine::ObjectHandle, image_boss_after); // risen ("Image_boss2")
    ENGINE_FIELD(engine::ObjectHandle, keyOfBoss);
    ENGINE_FIELD(engine::ObjectHandle, picture_B);   // the picture on wall B
    ENGINE_FIELD(engine::ObjectHandle, wallFrame_B); // its empty frame ("Image_frame_B")
    ENGINE_FIELD(engine::ObjectHandle, wall); // the boss's wall where the picture hangs ("Image_frame")
    ENGINE_FIELD(engine::ObjectHandle, useRodImage);
    ENGINE_FIELD(engine::ObjectHandle, door);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_boss_afterNG);
    ENGINE_FIELD(engine::Sprite, image_pic_onWall);
    ENGINE_FIELD(engine::Sprite, door_open);
    ENGINE_FIELD(engine::Sprite, itemRod);
    ENGINE_FIELD(engine::Sprite, itemPicture);
    ENGINE_FIELD(engine::Sprite, itemKey);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapPicture);
    ENGINE_HANDLER(onTapRod);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapBoss);
    ENGINE_HANDLER(onTapBoss2);
    // Opens the door outright; nothing in the stage calls it.
    ENGINE_HANDLER(onDoorOpen);

    // the drop, told apart by the dragged item's tag
    void ItemUseAction(const ItemDrop& drop) override;
    // Once the door is open, the second and third slots stay where they were let go; the first
    // still goes home.
    void ResetItemPos() override;

private:
    void onUsePicture();
    void moveBoss();
    void onUsePictureSceneB();
    void onUseKey();
    engine::Sequence onUseRod();
};
