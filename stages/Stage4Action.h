// Stage 4: bananas send the colleague and the man to the two toilet cubicles; once both are taken,
// a banana sends the boss out of the room too and the exit opens. The boss fed too early comes
// back, the energy drink keeps the worker at his desk all night, and the boss is a trap.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/ItemSlotList.h"
#include "stages/StageAction.h"

#include <string>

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
    ItemSlotList itemList;
    std::string tappedItem;
    int bananaCount = 0;    // got minus used
    int toiletUseCount = 0; // bananas fed
    bool isBananaToHira = false;
    bool isBananaToMan = false;
    bool isBananaToBoss = false;
    bool isKeyDropToDoor = false; // the exit is open
    engine::Vec2 item1Pos, item2Pos, item3Pos, item4Pos;

    // scene objects
    engine::ObjectHandle image_hira; // the colleague
    engine::ObjectHandle image_hira_after;
    engine::ObjectHandle image_man;
    engine::ObjectHandle image_boss;
    engine::ObjectHandle image_boss_after;  // leaving
    engine::ObjectHandle image_boss_after2; // coming back
    engine::ObjectHandle toiletLeft;
    engine::ObjectHandle toiletRight;
    engine::ObjectHandle door;
    engine::ObjectHandle drinkPanel;
    engine::ObjectHandle item1, item2, item3, item4;
    // pictures swapped in
    engine::Sprite image_man_after;
    engine::Sprite toiletUsedImage;
    engine::Sprite door_open;
    engine::Sprite itemBanana;
    engine::Sprite itemDrink;
    engine::Sprite imageDrink2;
    engine::Sprite imageDrink3;

    static void describe(engine::TypeBuilder<Stage4Action>& t);

    // start-up
    void awake() override;

    // taps
    void onTapBanana();
    void onTapEnergyDrink();
    void onTapItemGetOk();
    void onTapDoor();
    void onTapBoss();

    // drop handler: only bananas, told apart by their tag
    void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                       const std::string& targetTag);
    // reset callbacks
    void ResetItem1Pos();
    void ResetItem2Pos();
    void ResetItem3Pos();
    void ResetItem4Pos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    void resetAllItems();
    void putBackUnlessOpen(const engine::ObjectHandle& slot, engine::Vec2 startPosition);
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
