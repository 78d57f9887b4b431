#include "stages/Stage8Action.h"

// ---- start-up ----

void Stage8Action::awake() {
    ensureStageManager();
}

// ---- taps ----

void Stage8Action::onOpenWall1() {
    if (!openOnce(isOpenedWall1, object_wall1, image_wall2, SEConst::s_poster)) return;
    object_door_wall1->show();
    // what lies on the bare wall takes the taps now
    if (auto* wall = object_wall1->getComponent<engine::Image>()) wall->raycastTarget = false;
}

void Stage8Action::onOpenWall1After() {
    showBlocker();
    playSE(SEConst::s_exclam);
    playSE(SEConst::s_door_open);
    object_door_wall1->hide();
    object_door_boss->show();
    doGameOver();
}

void Stage8Action::onOpenWall2() {
    if (!openOnce(isOpenedWall2, object_wall2, image_wall2, SEConst::s_poster)) return;
    object_poster->show();
}

void Stage8Action::onTapPoster() {
    if (!openOnce(isPosterClicked, object_poster, image_poster2, SEConst::s_poster)) return;
    object_hole->show();
}

void Stage8Action::onTapHole() {
    showBlocker();
    playSE(SEConst::s_escape);
    doClear();
}

void Stage8Action::onTapDoor() {
    // the room's door stays locked whatever happens
    lockedDoor();
}

// ---- sequences ----

void Stage8Action::doGameOver() {
    gameOverAfter(1.0, BOSS_END, SEConst::s_go1_4);
}

void Stage8Action::doClear() {
    stageClearAfter(1.0, CLEAR_IMAGE, STAGE);
}

ENGINE_REGISTER_COMPONENT(Stage8Action)
