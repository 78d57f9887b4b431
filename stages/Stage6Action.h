// Stage 6: three rocks called Tom, Dick and Harry hide the escape hole, a gun and the boss. Each
// moves aside once; the hole is the way out, the gun and the boss are bad ends. No item is dragged.
#pragma once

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

    // scene objects
    ENGINE_FIELD(engine::ObjectHandle, image_rock_tom);
    ENGINE_FIELD(engine::ObjectHandle, image_rock_dick);
    ENGINE_FIELD(engine::ObjectHandle, image_rock_hurry);
    ENGINE_FIELD(engine::ObjectHandle, image_hole);    // behind Tom's rock
    ENGINE_FIELD(engine::ObjectHandle, image_whitepw); // the gun behind Dick's rock
    ENGINE_FIELD(engine::ObjectHandle, image_boss);    // behind Harry's rock
    ENGINE_FIELD(engine::ObjectHandle, item1);         // the gun in the item slot

    // start-up
    void awake() override;

    // taps
    ENGINE_HANDLER(onTapTom);
    ENGINE_HANDLER(onTapDick);
    ENGINE_HANDLER(onTapHurry);
    ENGINE_HANDLER(onTapPowder);
    ENGINE_HANDLER(onTapItemGetOk);
    ENGINE_HANDLER(onTapHole);

private:
    // Once only: the rock slides ("s_rock"), its local x (sideways) or y (upwards) going to that
    // share of its own width or height (a target set by its size, not an offset from where it
    // stands), and what was behind it shows.
    void moveAside(bool& isMoved, const engine::ObjectHandle& rock, float shareOfWidth, float shareOfHeight,
                   const engine::ObjectHandle& behind);

    // sequences
    void onTapBoss();
    void doGameOver5();
    void doClear();
};
