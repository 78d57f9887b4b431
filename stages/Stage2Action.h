// Stage 2: a key hangs out of reach; the boss's fishing rod brings it down, and the key opens the
// door. Reaching for the key by hand ends in a fall, and the boss is a trap.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/StageAction.h"

#include <string>

class Stage2Action : public StageAction {
    ENGINE_COMPONENT(Stage2Action)
public:
    static constexpr double ROD_USE_SECONDS = 2.0;
    static constexpr double FALL_SECONDS = 1.8; // from the reach to the crash
    static constexpr double FALL_TO_PANEL_SECONDS = 0.8;
    static constexpr int CLEAR_IMAGE = 1;
    static constexpr int STAGE = 2;
    static constexpr int BOSS_END = 1;
    static constexpr int FALL_END = 2;

    // state
    bool hasItemRod = false;
    bool hasItemKey = false;
    bool isKeyDropToDoor = false;
    engine::Vec2 item1Pos; // the slot rod's start position (local)
    engine::Vec2 item2Pos; // the slot key's start position (local)

    // scene objects
    engine::ObjectHandle rod;      // the rod in the room
    engine::ObjectHandle useRod;   // the rod reaching up to the key
    engine::ObjectHandle key;      // the hanging key
    engine::ObjectHandle dummyKey; // what it hangs by; comes down with it
    engine::ObjectHandle door;
    engine::ObjectHandle anim1; // the fall, frame by frame
    engine::ObjectHandle item1; // the rod in the item slot ("item_rod")
    engine::ObjectHandle item2; // the key in the item slot ("item_key")
    // pictures swapped in
    engine::Sprite door_open;

    static void describe(engine::TypeBuilder<Stage2Action>& t);

    // start-up
    void awake() override;
    // every frame: each picture of the fall shows at its own size
    void update() override;

    // taps
    void onTapRod();
    void onTapItemGetOK();
    void onTapKey();
    void onTapDoor();
    void onTapBoss();

    // drop handler for both items
    void onUseRod(const std::string& self, const std::string& target, const std::string& tag,
                  const std::string& targetTag);
    // reset callbacks
    void ResetItem1Pos();
    void ResetItem2Pos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    void onItem2Use();
    engine::Sequence useRodAction();
    engine::Sequence WaitGameOver();
};
