#include "stages/Stage9Action.h"

// ---- start-up ----

void Stage9Action::awake() {
    itemList.setSlots({item1});
    ensureStageManager();
}

// ---- taps ----

void Stage9Action::onTapKetchap() {
    object_item1->hide();
    beginItemGet(Const::POP_ITEM_KETCHAP);
}

void Stage9Action::onTapItemGetOk() {
    finishItemGet(object_item1, item1);
}

void Stage9Action::onTapRope() {
    showBlocker();
    playSE(SEConst::s_dead);
    setSprite(object_rope, image_rope1);
    runSequence(anim03());
}

void Stage9Action::onTapDoor() {
    showBlocker();
    setSprite(object_door, image_door_open_boss);
    playSE(SEConst::s_door_open);
    runSequence(doGameOver1());
}

// ---- the drop ----

void Stage9Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.item != "item1" || drop.target != "Image_rope") return;
    onItemUse();
}

void Stage9Action::onItemUse() {
    showBlocker();
    playSE(SEConst::s_damage);
    item1->hide();
    setSprite(object_rope, image_rope2);
    runSequence(anim02());
}

// ---- sequences ----

engine::Sequence Stage9Action::ropeScene(std::string_view sound, engine::ObjectHandle animation,
                                         bool withKetchup) {
    co_await engine::wait(0.7);
    playSE(sound);
    animation->show();
    setSprite(object_door, image_door_open);
    co_await engine::wait(1.5);
    setSprite(object_rope, image_rope0);
    co_await engine::wait(2.0);
    setSprite(object_door, image_door_close);
    animation->hide();
    if (withKetchup)
        doClear();
    else
        doGameOver2();
}

engine::Sequence Stage9Action::anim02() {
    return ropeScene(SEConst::s_ani2, object_anim02, true);
}

engine::Sequence Stage9Action::anim03() {
    return ropeScene(SEConst::s_ani3_4, object_anim03, false);
}

void Stage9Action::doClear() {
    stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
}

void Stage9Action::doGameOver2() {
    gameOverAfter(0.3, ROPE_END, SEConst::s_go2);
}

engine::Sequence Stage9Action::doGameOver1() {
    playSE(SEConst::s_exclam);
    co_await engine::wait(0.7);
    gameOver(DOOR_END, SEConst::s_go1_4);
}

ENGINE_REGISTER_COMPONENT(Stage9Action)
