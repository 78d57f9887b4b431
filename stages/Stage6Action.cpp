#include "stages/Stage6Action.h"

// ---- start-up ----

void Stage6Action::awake() {
    itemList.setSlots({item1});
    ensureStageManager();
}

// ---- taps ----

void Stage6Action::onTapTom() {
    moveAside(isTomMoved, image_rock_tom, 0.0f, 0.5f, image_hole);
}

void Stage6Action::onTapDick() {
    moveAside(isDickMoved, image_rock_dick, 0.3f, 0.0f, image_whitepw);
}

void Stage6Action::onTapHurry() {
    if (isHurryMoved) return;
    showBlocker();
    moveAside(isHurryMoved, image_rock_hurry, 0.0f, 0.5f, image_boss);
    onTapBoss();
}

void Stage6Action::onTapPowder() {
    beginItemGet(Const::POP_ITEM_GUN);
    image_whitepw->hide();
    // the gun is in the slot before the pop-up closes
    item1->show();
}

void Stage6Action::onTapItemGetOk() {
    closeItemPop();
    // the blocker stays: taking the gun is the end
    doGameOver5();
}

void Stage6Action::onTapHole() {
    showBlocker();
    playSE(SEConst::s_escape);
    doClear();
}

// ---- moves ----

void Stage6Action::moveAside(bool& isMoved, const engine::ObjectHandle& rock, float shareOfWidth,
                             float shareOfHeight, const engine::ObjectHandle& behind) {
    if (isMoved) return;
    isMoved = true;
    playSE(SEConst::s_rock);
    const engine::RectTransform& transform = rock->transform();
    engine::Vec2 to = transform.localPosition();
    if (shareOfWidth != 0.0f) to.x = shareOfWidth * transform.size().x;
    if (shareOfHeight != 0.0f) to.y = shareOfHeight * transform.size().y;
    engine::tweenLocalPosition(*rock.get(), to, ROCK_MOVE_SECONDS);
    behind->show();
}

// ---- sequences ----

void Stage6Action::onTapBoss() {
    gameOverAfter(1.0, BOSS_END, SEConst::s_go1_4);
}

void Stage6Action::doGameOver5() {
    gameOverAfter(0.5, GUN_END, SEConst::s_go5);
}

void Stage6Action::doClear() {
    stageClearAfter(0.5, CLEAR_IMAGE, STAGE);
}

ENGINE_REGISTER_COMPONENT(Stage6Action)
