// Stage 11: the colleague's guitar drowns out the pop of the boss balloon at the door; burst it
// in the quiet and the real boss comes running. The armour hides the boss himself.
#pragma once

#include "stages/StageAction.h"

class Stage11Action : public StageAction {
    ENGINE_COMPONENT(Stage11Action)
public:
    static constexpr std::string_view ENTRY_GUITAR = "item/guitar";
    static constexpr std::string_view ENTRY_LANCE = "item/lance";
    static constexpr double BOSS_RUN_SECONDS = 0.5;
    static constexpr int CLEAR_IMAGE = 4;
    static constexpr int STAGE = 11;
    static constexpr int BOSS_END = 1;
    static constexpr int ARMOR_END = 6;

    // state
    bool isLockerOpen = false;
    bool hasLance = false;
    bool isUsedGuiter = false; // the colleague plays
    bool isUsedLance = false;  // the balloon burst while he played
    bool isDoorOpen = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, object_guiter); // the guitar on the floor
    ENGINE_FIELD(engine::ObjectHandle, object_man1);   // "Image_man1"
    ENGINE_FIELD(engine::ObjectHandle, object_locker);
    ENGINE_FIELD(engine::ObjectHandle, object_lance); // in the locker
    ENGINE_FIELD(engine::ObjectHandle, object_armor);
    ENGINE_FIELD(engine::ObjectHandle, object_baloon);       // the boss balloon, "Image_doorboss"
    ENGINE_FIELD(engine::ObjectHandle, object_boss_baloon2); // what is left of it
    ENGINE_FIELD(engine::ObjectHandle, object_boss_run);     // the real boss, running over
    ENGINE_FIELD(engine::ObjectHandle, object_door);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_man2);
    ENGINE_FIELD(engine::Sprite, image_armor2);
    ENGINE_FIELD(engine::Sprite, image_locker_open);
    ENGINE_FIELD(engine::Sprite, image_locker_close);
    ENGINE_FIELD(engine::Sprite, image_door_open);
    ENGINE_FIELD(engine::Sprite, itemGuitar); // slot pictures
    ENGINE_FIELD(engine::Sprite, itemLance);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapGuiter);
    ENGINE_HANDLER(onTapLocker);
    ENGINE_HANDLER(onTapLance);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapArmor);
    ENGINE_HANDLER(onTapDoor);

    // the drop: the guitar on the colleague, the lance on the balloon
    void ItemUseAction(const ItemDrop& drop) override;

private:
    void onGuiterUse();
    void onLanceUse();

    void backToStageMusic();
    void doGameOver4(); // the boss heard the balloon
    void doGameOver6(); // the armour
    void doClear();
};
