// Stage 7: three lockers. The first is a trap, the second is empty, the third holds a gun and a
// poster with the door's key behind it.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/ItemSlotList.h"
#include "stages/StageAction.h"

#include <string>

class Stage7Action : public StageAction {
    ENGINE_COMPONENT(Stage7Action)
public:
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 7;
    static constexpr int BOSS_END = 1;
    static constexpr int GUN_END = 5;

    // state
    ItemSlotList itemList;  // "item/gun", "item/key" or "ITEM_NONE", in slot order
    std::string tappedItem; // the entry whose pop-up is showing
    bool isOpenedLocker2 = false;
    bool isOpenedLocker3 = false;
    bool isPosterClicked = false;
    bool isKeyDropToDoor = false;
    engine::Vec2 item1Pos; // the slot objects' start positions (local)
    engine::Vec2 item2Pos;

    // scene objects
    engine::ObjectHandle object_locker1;
    engine::ObjectHandle object_locker2;
    engine::ObjectHandle object_locker3;
    engine::ObjectHandle poster_click_point; // the poster's tap area, once locker 3 is open
    engine::ObjectHandle image_powder;       // the gun in locker 3
    engine::ObjectHandle image_key;          // behind the poster
    engine::ObjectHandle door;
    engine::ObjectHandle item1;
    engine::ObjectHandle item2;
    // pictures swapped in
    engine::Sprite image_locker1_open;
    engine::Sprite image_locker2_open;
    engine::Sprite image_locker3_open;
    engine::Sprite image_locker3_poster;
    engine::Sprite image_door_open;
    engine::Sprite itemGun; // slot pictures
    engine::Sprite itemKey;

    static void describe(engine::TypeBuilder<Stage7Action>& t);

    // start-up
    void awake() override;

    // taps
    void onOpenLocker1();
    void onOpenLocker2();
    void onOpenLocker3();
    void onTapPoster();
    void onTapKey();
    void onTapPowder();
    void onTapItemGetOk();
    void onTapDoor();
    void onTapBoss();

    // drop handler: only the key on the door counts
    void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                       const std::string& targetTag);
    // reset callbacks
    void ResetItem1Pos();
    void ResetItem2Pos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    void onItemUse();

    // sequences
    engine::Sequence doGameOver();
    engine::Sequence doGameOver5();
};
