// Stage 1: a key hidden under a pot on the room's right-hand page opens the locked door; the
// boss is a trap and the shelf only opens and closes.
#pragma once

#include "stages/StageAction.h"

#include <string>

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
    engine::Vec2 itemPos; // the slot key's start position (local)
    bool isKeyDropToDoor = false;

    // scene objects
    engine::ObjectHandle shelf;
    engine::ObjectHandle pod; // the pot
    engine::ObjectHandle key; // the key under the pot
    engine::ObjectHandle door;
    engine::ObjectHandle item; // the key in the item slot
    // pictures swapped in
    engine::Sprite shelf_open;
    engine::Sprite shelf_close;
    engine::Sprite door_open;

    static void describe(engine::TypeBuilder<Stage1Action>& t);

    // start-up
    void awake() override;
    // the first-launch how-to, before the first frame
    void start() override;

    // taps
    void onTapShelf();
    void onTapPot();
    // Run by the room's view whenever it moves: a lifted pot drops back once its page is left.
    void checkPod();
    void onTapKey();
    void onTapItemGetOk();
    void onTapDoor();
    void onTapBoss();

    // drop handler: any drop report counts as the key on the door
    void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                       const std::string& targetTag);
    // reset callback
    void ResetItemPos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    void onItemUse();
    // Moves the pot up (+1) or down (-1) by its own height from where it stands now.
    void movePod(float direction, double seconds);
};
