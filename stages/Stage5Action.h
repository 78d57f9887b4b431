// Stage 5: the boss's own picture, hung on his wall, gets him up from his desk; the rod then fishes
// the key off his belt, and the key opens the door. Tapping the boss, seated or risen, ends it.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/ItemSlotList.h"
#include "stages/StageAction.h"

#include <string>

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
    ItemSlotList itemList;
    std::string tappedItem;
    bool isUseRod = false;
    bool isKeyDropToDoor = false;
    engine::Vec2 item1Pos, item2Pos, item3Pos;

    // scene objects
    engine::ObjectHandle image_boss;       // at his desk
    engine::ObjectHandle image_boss_after; // risen ("Image_boss2")
    engine::ObjectHandle keyOfBoss;
    engine::ObjectHandle picture_B;   // the picture on wall B
    engine::ObjectHandle wallFrame_B; // its empty frame ("Image_frame_B")
    engine::ObjectHandle wall;        // the boss's wall where the picture hangs ("Image_frame")
    engine::ObjectHandle useRodImage;
    engine::ObjectHandle door;
    engine::ObjectHandle item1, item2, item3;
    // pictures swapped in
    engine::Sprite image_boss_afterNG;
    engine::Sprite image_pic_onWall;
    engine::Sprite door_open;
    engine::Sprite itemRod;
    engine::Sprite itemPicture;
    engine::Sprite itemKey;

    static void describe(engine::TypeBuilder<Stage5Action>& t);

    // start-up
    void awake() override;

    // taps
    void onTapPicture();
    void onTapRod();
    void onTapItemGetOk();
    void onTapDoor();
    void onTapBoss();
    void onTapBoss2();
    // Opens the door outright; nothing in the stage calls it.
    void onDoorOpen();

    // drop handler, told apart by the dragged item's tag
    void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                       const std::string& targetTag);
    // reset callbacks
    void ResetItem1Pos();
    void ResetItem2Pos();
    void ResetItem3Pos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    void resetAllItems();
    void onUsePicture();
    void moveBoss();
    void onUsePictureSceneB();
    void onUseKey();
    engine::Sequence onUseRod();
    engine::Sequence doGameOver();
};
