#include "stages/Stage13Action.h"

// ---- start-up ----

void Stage13Action::awake() {
    itemList.setSlots({item1});
    ensureStageManager();
}

// ---- taps ----

void Stage13Action::onTapCardboard() {
    object_itemCardboard->hide();
    beginItemGet(Const::POP_ITEM_CARDBOARD);
}

void Stage13Action::onTapItemGetOk() {
    finishItemGet(object_itemCardboard, item1);
}

void Stage13Action::onTapBox1() {
    showBlocker();
    playSE(SEConst::s_open);
    setSprite(object_cardboard2, image_cardboard2);
    runSequence(doGameOver6());
}

void Stage13Action::onTapDoor() {
    // it opens only from outside
    lockedDoor();
}

// ---- the drop ----

void Stage13Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.item != "item1" || drop.target != "Image_cardboard1") return;
    showBlocker();
    playSE(SEConst::s_set);
    item1->hide();
    object_cardboard1_after->show();
    runSequence(anim4());
}

// ---- sequences: the pick-up, 3.4 s from the drop to the clear ----

engine::Sequence Stage13Action::anim4() {
    playSE(SEConst::s_ani3_4);
    co_await engine::wait(0.3);
    setSprite(object_door, image_door_open);
    co_await engine::wait(0.1);
    object_anim4->show();
    runSequence(hide());
}

engine::Sequence Stage13Action::hide() {
    co_await engine::wait(1.3);
    object_cardboard->hide();
    object_cardboard2->hide();
    co_await engine::wait(1.5);
    object_anim4->hide();
    setSprite(object_door, image_door_close);
    stageClearAfter(0.2, CLEAR_IMAGE, STAGE);
}

engine::Sequence Stage13Action::doGameOver6() {
    co_await engine::wait(0.4);
    playSE(SEConst::s_exclam);
    co_await engine::wait(0.4);
    gameOver(BOSS_IN_BOX_END, SEConst::s_go6_8);
}

ENGINE_REGISTER_COMPONENT(Stage13Action)
