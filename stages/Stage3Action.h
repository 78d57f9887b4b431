// Stage 3: the key hides in a potted bamboo grass and opens the door; the pot only lifts for a
// moment, and the cupboard hides the boss.
#pragma once

#include "stages/StageAction.h"

class Stage3Action : public StageAction {
    ENGINE_COMPONENT(Stage3Action)
public:
    static constexpr double POT_MOVE_SECONDS = 0.1;
    static constexpr double POT_LIFTED_SECONDS = 2.0; // from the end of the lift to the drop
    static constexpr double SHELF_TO_PANEL_SECONDS = 1.0;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 3;
    static constexpr int SHELF_END = 1;

    // state
    bool isOpendShelf = false;
    bool isOpenedPod = false;
    float podPosY = 0.0f;
    bool isTappedTree = false;
    bool isKeyDropToDoor = false;

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, shelf);
    ENGINE_FIELD(engine::ObjectHandle, pod); // the pot
    ENGINE_FIELD(engine::ObjectHandle, key); // the key in the bamboo grass; hidden by the scene
    ENGINE_FIELD(engine::ObjectHandle, Object_sasa);
    ENGINE_FIELD(engine::ObjectHandle, door);
    ENGINE_FIELD(engine::ObjectHandle, item); // the key in the item slot
    // pictures swapped in
    ENGINE_FIELD(engine::Sprite, shelf_open);
    ENGINE_FIELD(engine::Sprite, shelf_close);
    ENGINE_FIELD(engine::Sprite, Image_sasa_after);
    ENGINE_FIELD(engine::Sprite, door_open);

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapShelf);
    ENGINE_HANDLER(onTapPot);
    // Two seconds after a lift has ended: the pot drops back.
    ENGINE_HANDLER(resetPot);
    ENGINE_HANDLER(onTapTree);
    ENGINE_HANDLER(onTapKey);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapDoor);

    // the drop: any drop report counts as the key on the door
    void ItemUseAction(const ItemDrop& drop) override;
    void ResetItemPos() override;

private:
    // Moves the pot up (+1) or down (-1) by its own height from where it stands now.
    void movePod(float direction);
};
