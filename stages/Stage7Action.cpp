#include "stages/Stage7Action.h"

// ---- start-up ----

void Stage7Action::awake() {
    itemList.setSlots({item1, item2});
    ensureStageManager();
    itemList.addKnownItem(Const::TAG_GUN, itemGun);
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
}

// ---- taps ----

void Stage7Action::onOpenLocker1() {
    showBlocker();
    playSE(SEConst::s_locker);
    setSprite(object_locker1, image_locker1_open);
    doGameOver();
}

void Stage7Action::onOpenLocker2() {
    openOnce(isOpenedLocker2, object_locker2, image_locker2_open, SEConst::s_locker);
}

void Stage7Action::onOpenLocker3() {
    if (!openOnce(isOpenedLocker3, object_locker3, image_locker3_open, SEConst::s_locker)) return;
    image_powder->show();
    poster_click_point->show();
}

void Stage7Action::onTapPoster() {
    if (!openOnce(isPosterClicked, object_locker3, image_locker3_poster, SEConst::s_poster)) return;
    image_key->show();
    poster_click_point->hide();
}

void Stage7Action::onTapKey() {
    image_key->hide();
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

void Stage7Action::onTapPowder() {
    // the gun stays in the locker
    beginItemGet(Const::POP_ITEM_GUN, Const::TAG_GUN);
}

void Stage7Action::onTapItemGetOk() {
    closeItemPop();
    itemList.addItem(tappedItem);
    if (tappedItem == Const::TAG_GUN) doGameOver5();
    hideBlocker();
}

void Stage7Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClear(CLEAR_IMAGE, STAGE);
}

void Stage7Action::onTapBoss() {
    // no blocker: the panel comes at once
    gameOver(BOSS_END, SEConst::s_go1_4);
}

// ---- the drop ----

void Stage7Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag != Const::TAG_KEY || drop.target != "Image_door") return;
    isKeyDropToDoor = true;
    onItemUse();
}

void Stage7Action::onItemUse() {
    playSE(SEConst::s_door_open);
    itemList.deleteItem(Const::TAG_KEY);
    setSprite(door, image_door_open);
}

void Stage7Action::ResetItemPos() {
    if (!isKeyDropToDoor) itemList.putBack();
}

// ---- sequences ----

void Stage7Action::doGameOver() {
    gameOverAfter(1.0, BOSS_END, SEConst::s_go1_4);
}

void Stage7Action::doGameOver5() {
    gameOverAfter(0.5, GUN_END, SEConst::s_go5);
}

ENGINE_REGISTER_COMPONENT(Stage7Action)
