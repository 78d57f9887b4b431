// Stage 6: three rocks called Tom, Dick and Harry hide the escape hole, a gun and the boss. Each
// moves aside once; the hole is the way out, the gun and the boss are bad ends. No item is dragged.
#pragma once

#include "engine/time/Sequence.h"
#include "stages/StageAction.h"

class Stage6Action : public StageAction {
    ENGINE_COMPONENT(Stage6Action)
public:
    static constexpr double ROCK_MOVE_SECONDS = 0.2;
    static constexpr int CLEAR_IMAGE = 2;
    static constexpr int STAGE = 6;
    static constexpr int BOSS_END = 1;
    static constexpr int GUN_END = 5;

    // state
    bool isTomMoved = false;
    bool isDickMoved = false;
    bool isHurryMoved = false;
    engine::Vec2 item1Pos;        // the slot gun's start position (local)
    bool isKeyDropToDoor = false; // never set here; the reset callback reads it

    // scene objects
    engine::ObjectHandle image_rock_tom;
    engine::ObjectHandle image_rock_dick;
    engine::ObjectHandle image_rock_hurry;
    engine::ObjectHandle image_hole;    // behind Tom's rock
    engine::ObjectHandle image_whitepw; // the gun behind Dick's rock
    engine::ObjectHandle image_boss;    // behind Harry's rock
    engine::ObjectHandle item1;         // the gun in the item slot

    static void describe(engine::TypeBuilder<Stage6Action>& t);

    // start-up
    void awake() override;

    // taps
    void onTapTom();
    void onTapDick();
    void onTapHurry();
    void onTapPowder();
    void onTapItemGetOk();
    void onTapHole();

    // reset callback
    void ResetItem1Pos();

protected:
    void registerHandlers(ActionManager& actions) override;

private:
    // The rock's local x (sideways) or y (upwards) goes to that share of its own width or height.
    static void moveRock(const engine::ObjectHandle& rock, float shareOfWidth, float shareOfHeight);

    // sequences
    engine::Sequence onTapBoss();
    engine::Sequence doGameOver5();
    engine::Sequence doClear();
};
