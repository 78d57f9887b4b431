#include "stages/Stage10SubAction.h"

// ---- start-up ----

void Stage10SubAction::awake() {
    ensureStageManager();
}

void Stage10SubAction::start() {
    if (gameObject().scene()->name() == BAD_ROOM) runSequence(showNG());
}

// ---- taps ----

void Stage10SubAction::onTapDoor() {
    if (openDoorOnFirstTap(isDoorOpend, object_door, image_door_open)) return;
    const int count = store().getInt(Const::KEY_ST10_LOOP_COUNT, 0) + 1;
    store().setInt(Const::KEY_ST10_LOOP_COUNT, count);
    fadeToRoom(count > LOOP_PASSES ? TWO_DOOR_ROOM : LOOP_ROOM);
}

void Stage10SubAction::onTapDoorOK() {
    if (openDoorOnFirstTap(isOKDoorOpened, object_door_ok, image_door_open)) return;
    showBlocker();
    stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
}

void Stage10SubAction::onTapDoorNG() {
    if (openDoorOnFirstTap(isNGDoorOpened, object_door_ng, image_door_open)) return;
    showBlocker();
    fadeToRoom(BAD_ROOM);
}

// ---- sequences ----

engine::Sequence Stage10SubAction::showNG() {
    playSE(SEConst::s_x);
    co_await engine::wait(1.0);
    // then the boss's shout and the bad end
    co_await engine::wait(1.2);
    gameOver(BOSS_END, SEConst::s_go1_4);
}

ENGINE_REGISTER_COMPONENT(Stage10SubAction)
