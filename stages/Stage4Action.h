// Stage 4: bananas send the colleague and the man to the two toilet cubicles; once both are taken,
// a banana sends the boss out of the room too and the exit opens. The boss fed too early comes
// back, the energy drink keeps the worker at his desk all night, and the boss is a trap.
#pragma once

#include "stages/StageAction.h"

class Stage4Action : public StageAction {
    ENGINE_COMPONENT(Stage4Action)
public:
    static constexpr std::string_view ITEM_BANANA = "item/banana"; // + the banana count
    static constexpr std::string_view ITEM_DRINK = "item/drink";
    static constexpr int NAMED_BANANAS = 3;      // the slot shows item/banana1 ... item/banana3
    static constexpr double LEAVE_SECONDS = 0.5; // a leaving person shows this long
    static constexpr double DOOR_OPEN_DELAY = 0.5;
    static constexpr double BOSS_BACK_SECONDS = 2.0;
    static constexpr double BOSS_BACK_TO_PANEL_SECONDS = 0.2;
    static constexpr double DRINK_PICTURE_SECONDS = 1.0;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 4;
    static constexpr int BOSS_END = 1;
    static constexpr int DRINK_END = 3;
    static constexpr int BOSS_BACK_END = 4;

    // state
    int bananaCount = 0;    // got minus used
    int toiletUseCount = 0; // bananas fed
    bool isBananaToHira = false;
    bool isBananaToMan = false;
    bool isBananaToBoss = false;
    bool isKeyDropToDoor = false; // the exit is open

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, image_hira); // the colleague
    ENGINE_FIELD(engine::ObjectHandle, image_hira_after);
    ENGINE_FIELD(engine::ObjectHandle, image_man);
    ENGINE_FIELD(engine::ObjectHandle, image_boss);
    ENGINE_FIELD(engine::ObjectHandle, image_boss_after);  // leaving
    ENGINE_FIELD(engine::ObjectHandle, image_boss_after2); // coming back
    ENGINE_FIELD(engine::ObjectHandle, toiletLeft);
    ENGINE_FIELD(engine::ObjectHandle, toiletRight);
    ENGINE_FIELD(engine::ObjectHandle, door);
    ENGINE_FIELD(engine::ObjectHandle, drinkPanel);
    ENGINE_FIELD(engine::ObjectHandle, item1);
    ENGINE_FIELD(engine::ObjectHandle, item2);
    ENGINE_FIELD(engine::ObjectHandle, item3);
    ENGINE_FIELD(engine::ObjectHandle, item4);
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, image_man_after);
    ENGINE_FIELD(engine::Sprite, toiletUsedImage);
    ENGINE_FIELD(engine::Sprite, door_open);
    ENGINE_FIELD(engine::Sprite, itemBanana);
    ENGINE_FIELD(engine::Sprite, itemDrink);
    ENGINE_FIELD(engine::Sprite, imageDrink2);
    ENGINE_FIELD(engine::Sprite, imageDrink3);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapBanana);
    ENGINE_HANDLER(onTapEnergyDrink);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapBoss);

    // the drop: only bananas, told apart by their tag
    void ItemUseAction(const ItemDrop& drop) override;
    // Once the exit is open, dragged items stay where they were let go.
    void ResetItemPos() override;

private:
    // The common part of each feeding: the flag, the counts, the banana out of the slot.
    void feed(bool& fedFlag, const std::string& tag);
    void onUseBananaToHira(const std::string& tag);
    void onUseBananaToMan(const std::string& tag);
    void onUseBananaToBoss(const std::string& tag);
    // The first person fed takes the left cubicle, the second the right.
    void setToiletUsed();
    engine::Sequence onDoorOpen();
    engine::Sequence doGameOver4();
    engine::Sequence doGameOver3();
};
