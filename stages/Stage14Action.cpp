#include "stages/Stage14Action.h"

// ---- start-up ----

void Stage14Action::awake() {
    itemList.clear();
    itemList.setSlots({item1, item2});
    ensureStageManager();
    itemList.addKnownItem(Const::TAG_BOSS, itemBoss);
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
}

// ---- taps ----

void Stage14Action::onTapBoss() {
    object_boss->hide();
    beginItemGet(Const::POP_ITEM_BOSS, Const::TAG_BOSS, SEConst::s_boss);
}

void Stage14Action::onTapKey() {
    object_key->hide();
    // the splash may show it again: it stays unseen and lets taps through
    makeClear(object_key, false);
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

void Stage14Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack();
}

void Stage14Action::onTapMan() {
    showBlocker();
    object_anim6->show();
    makeClear(object_anim6);
    anim6_huti->hide();
    anim6_wave->hide();
    playSEAfter(SEConst::s_ani5_6, 1.5);
    object_man->hide();
    object_man2->show();
    switchOnAnimation(object_anim5);
    gameOverAfter(2.4, ACCIDENT_END, SEConst::s_go2);
}

void Stage14Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
}

// ---- the drop ----

void Stage14Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_BOSS && drop.target == "Image_bass2") onUseBoss();
    if (drop.tag == Const::TAG_KEY && drop.target == "Image_door") {
        itemList.deleteItem(Const::TAG_KEY);
        playSE(SEConst::s_door_open);
        setSprite(object_door, image_door_open);
        isKeyDropToDoor = true;
    }
}

// Into the bath: the splash, and the key it throws out lands 1.6 s later.
void Stage14Action::onUseBoss() {
    showBlocker();
    playSEAfter(SEConst::s_ani5_6, 0.5);
    itemList.deleteItem(Const::TAG_BOSS);
    switchOnAnimation(object_anim6);
    playSEAfter(SEConst::s_key_drop, 1.6);
    runSequence(disableWrap());
}

// ---- sequences ----

engine::Sequence Stage14Action::disableWrap() {
    co_await engine::wait(INPUT_BACK_SECONDS);
    hideBlocker();
}

ENGINE_REGISTER_COMPONENT(Stage14Action)
