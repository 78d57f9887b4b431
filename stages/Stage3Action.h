// Stage 3: the key hides in a potted bamboo grass and opens the door; the pot only lifts for a
// moment, and the cupboard hides the boss.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/StageAction.h"

#include <string>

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
    engine::Vec2 itemPos; // the slot key's start position (local)

    // scene objects
    engine::ObjectHandle shelf;
    engine::ObjectHandle pod; // the pot
    engine::ObjectHandle key; // the key in the bamboo grass; hidden by the scene
    engine::ObjectHandle Object_sasa;
    engine::ObjectHandle door;
    engine::ObjectHandle item; // the key in the item slot
    // pictures swapped in
    engine::Sprite shelf_open;
    engine::Sprite shelf_close;
    engine::Sprite Image_sasa_after;
    engine::Sprite door_open;

    static void describe(engine::TypeBuilder<Stage3Action>& t);

    // start-up
    void awake() override;

    // taps
    void onTapShelf();
    void onTapPot();
    // Two seconds after a lift has ended: the pot drops back.
    void resetPot();
    void onTapTree();
    void onTapKey();
    void onTapItemGetOk();
    void onTapDoor();

    // drop handler: any drop report counts as the key on the door
    void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                       const std::string& targetTag);
    // reset callback
    void ResetItemPos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    void onItemUse();
    engine::Sequence doGameOver();
};
