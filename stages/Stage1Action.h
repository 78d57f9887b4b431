// Stage 1: a key hidden under a pot on the room's right-hand page opens the locked door; the
// boss is a trap and the shelf only opens and closes.
#pragma once

#include "stages/StageAction.h"

class Stage1Action : public StageAction {
    ENGINE_COMPONENT(Stage1Action)
public:
    // The page the pot stands on; the view must also rest at its right end there.
    static constexpr int POT_PAGE = 1;
    static constexpr double POT_MOVE_SECONDS = 0.1;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 1;
    static constexpr int BOSS_END = 1;

    // state
    bool isOpendShelf = false;
    bool isOpenedPod = false;
    float podPosY = 0.0f;
    bool hasKey = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, shelf);
    ENGINE_FIELD(engine::ObjectHandle, pod); // the pot
    ENGINE_FIELD(engine::ObjectHandle, key); // the key under the pot
    ENGINE_FIELD(engine::ObjectHandle, door);
    ENGINE_FIELD(engine::ObjectHandle, item); // the key in the item slot
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, shelf_open);
    ENGINE_FIELD(engine::Sprite, shelf_close);
    ENGINE_FIELD(engine::Sprite, door_open);

    // start-up
    void awake() override;
    // the first-launch how-to, before the first frame
    void start() override;

    // taps
    ENGINE_HANDLER(onTapShelf);
    ENGINE_HANDLER(onTapPot);
    // Run by the room's view whenever it moves: a lifted pot drops back once its page is left.
    ENGINE_HANDLER(checkPod);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);
    ENGINE_HANDLER(onTapBoss);

    // the drop: any drop report counts as the key on the door
    void ItemUseAction(const ItemDrop& drop) override;
    void ResetItemPos() override;

private:
    // Moves the pot up (+1) or down (-1) by its own height from where it stands now.
    void movePod(float direction, double seconds);
};
