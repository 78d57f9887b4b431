#include "stages/Stage6Action.h"

#include "engine/Engine.h"
#include "sound/SEConst.h"
#include "text/Const.h"

void Stage6Action::describe(engine::TypeBuilder<Stage6Action>& t) {
    describeCommon(t);
    t.field("image_rock_tom", &Stage6Action::image_rock_tom)
        .field("image_rock_dick", &Stage6Action::image_rock_dick)
        .field("image_rock_hurry", &Stage6Action::image_rock_hurry)
        .field("image_hole", &Stage6Action::image_hole)
        .field("image_whitepw", &Stage6Action::image_whitepw)
        .field("image_boss", &Stage6Action::image_boss)
        .field("item1", &Stage6Action::item1);
    t.handler("onTapTom", &Stage6Action::onTapTom)
        .handler("onTapDick", &Stage6Action::onTapDick)
        .handler("onTapHurry", &Stage6Action::onTapHurry)
        .handler("onTapPowder", &Stage6Action::onTapPowder)
        .handler("onTapItemGetOk", &Stage6Action::onTapItemGetOk)
        .handler("onTapHole", &Stage6Action::onTapHole)
        .handler("ResetItem1Pos", &Stage6Action::ResetItem1Pos);
}

// ---- start-up ----

void Stage6Action::awake() {
    item1Pos = saveStartAndHide(item1);
    findManagers();
    ensureStageManager();
}

void Stage6Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage6Action::ResetItem1Pos});
}

// ---- taps ----

void Stage6Action::onTapTom() {
    if (isTomMoved) return;
    isTomMoved = true;
    playSE(SEConst::s_rock);
    moveRock(image_rock_tom, 0.0f, 0.5f);
    if (image_hole) image_hole->show();
}

void Stage6Action::onTapDick() {
    if (isDickMoved) return;
    isDickMoved = true;
    playSE(SEConst::s_rock);
    moveRock(image_rock_dick, 0.3f, 0.0f);
    if (image_whitepw) image_whitepw->show();
}

void Stage6Action::onTapHurry() {
    if (isHurryMoved) return;
    showBlocker();
    isHurryMoved = true;
    playSE(SEConst::s_rock);
    moveRock(image_rock_hurry, 0.0f, 0.5f);
    if (image_boss) image_boss->show();
    engine::startSequence(*this, onTapBoss());
}

void Stage6Action::onTapPowder() {
    beginItemGet(Const::POP_ITEM_GUN);
    if (image_whitepw) image_whitepw->hide();
    // the gun is in the slot before the pop-up closes
    if (item1) item1->show();
}

void Stage6Action::onTapItemGetOk() {
    closeItemPop();
    // the blocker stays: taking the gun is the end
    engine::startSequence(*this, doGameOver5());
}

void Stage6Action::onTapHole() {
    showBlocker();
    playSE(SEConst::s_escape);
    engine::startSequence(*this, doClear());
}

void Stage6Action::ResetItem1Pos() {
    if (!isKeyDropToDoor) putBack(item1, item1Pos);
}

// ---- moves ----

void Stage6Action::moveRock(const engine::ObjectHandle& rock, float shareOfWidth, float shareOfHeight) {
    if (!rock) return;
    const engine::RectTransform& transform = rock->transform();
    engine::Vec2 to = transform.localPosition();
    if (shareOfWidth != 0.0f) to.x = shareOfWidth * transform.size().x;
    if (shareOfHeight != 0.0f) to.y = shareOfHeight * transform.size().y;
    engine::tweenLocalPosition(*rock.get(), to, ROCK_MOVE_SECONDS);
}

// ---- sequences ----

engine::Sequence Stage6Action::onTapBoss() {
    co_await engine::wait(1.0);
    playSE(SEConst::s_go1_4);
    showGameOverPanel(BOSS_END);
}

engine::Sequence Stage6Action::doGameOver5() {
    co_await engine::wait(0.5);
    playSE(SEConst::s_go5);
    showGameOverPanel(GUN_END);
}

engine::Sequence Stage6Action::doClear() {
    co_await engine::wait(0.5);
    runClear(CLEAR_IMAGE, STAGE);
}

ENGINE_REGISTER_COMPONENT(Stage6Action)
