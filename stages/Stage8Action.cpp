#include "stages/Stage8Action.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "sound/SEConst.h"
#include "stages/StageActionMotion.h"

void Stage8Action::describe(engine::TypeBuilder<Stage8Action>& t) {
    describeCommon(t);
    t.field("object_wall1", &Stage8Action::object_wall1)
        .field("object_wall2", &Stage8Action::object_wall2)
        .field("object_door_wall1", &Stage8Action::object_door_wall1)
        .field("object_door_boss", &Stage8Action::object_door_boss)
        .field("object_poster", &Stage8Action::object_poster)
        .field("object_hole", &Stage8Action::object_hole)
        .field("image_wall2", &Stage8Action::image_wall2)
        .field("image_poster2", &Stage8Action::image_poster2);
    t.handler("onOpenWall1", &Stage8Action::onOpenWall1)
        .handler("onOpenWall1After", &Stage8Action::onOpenWall1After)
        .handler("onOpenWall2", &Stage8Action::onOpenWall2)
        .handler("onTapPoster", &Stage8Action::onTapPoster)
        .handler("onTapHole", &Stage8Action::onTapHole)
        .handler("onTapDoor", &Stage8Action::onTapDoor);
}

// ---- start-up ----

void Stage8Action::awake() {
    findManagers();
    ensureStageManager();
}

// ---- taps ----

void Stage8Action::onOpenWall1() {
    if (isOpenedWall1) return;
    playSE(SEConst::s_poster);
    setSpriteWithSpring(object_wall1, image_wall2);
    if (object_door_wall1) object_door_wall1->show();
    // what lies behind the bare wall takes the taps now
    if (object_wall1)
        if (auto* image = object_wall1->getComponent<engine::Image>()) image->raycastTarget = false;
    isOpenedWall1 = true;
}

void Stage8Action::onOpenWall1After() {
    showBlocker();
    playSE(SEConst::s_exclam);
    playSE(SEConst::s_door_open);
    if (object_door_wall1) object_door_wall1->hide();
    if (object_door_boss) object_door_boss->show();
    engine::startSequence(*this, doGameOver());
}

void Stage8Action::onOpenWall2() {
    if (isOpenedWall2) return;
    playSE(SEConst::s_poster);
    setSpriteWithSpring(object_wall2, image_wall2);
    if (object_poster) object_poster->show();
    isOpenedWall2 = true;
}

void Stage8Action::onTapPoster() {
    if (isPosterClicked) return;
    playSE(SEConst::s_poster);
    isPosterClicked = true;
    setSpriteWithSpring(object_poster, image_poster2);
    if (object_hole) object_hole->show();
}

void Stage8Action::onTapHole() {
    showBlocker();
    playSE(SEConst::s_escape);
    engine::startSequence(*this, doClear());
}

void Stage8Action::onTapDoor() {
    lockedDoor();
}

// ---- sequences ----

engine::Sequence Stage8Action::doGameOver() {
    co_await engine::wait(1.0);
    playSE(SEConst::s_go1_4);
    showGameOverPanel(BOSS_END);
}

engine::Sequence Stage8Action::doClear() {
    co_await engine::wait(1.0);
    runClear(CLEAR_IMAGE, STAGE);
}

ENGINE_REGISTER_COMPONENT(Stage8Action)
