#include "stages/Stage5Action.h"

// ---- start-up ----

void Stage5Action::awake() {
    itemList.clear();
    itemList.setSlots({item1, item2, item3});
    // the door is drawn over its neighbours
    door->setAsLastSibling();
    ensureStageManager();
    itemList.addKnownItem(ITEM_ROD, itemRod);
    itemList.addKnownItem(ITEM_PICTURE, itemPicture);
    itemList.addKnownItem(ITEM_KEY, itemKey);
}

// ---- taps ----

void Stage5Action::onTapPicture() {
    picture_B->hide();
    wallFrame_B->show();
    beginItemGet(Const::POP_ITEM_PICTURE, ITEM_PICTURE);
}

void Stage5Action::onTapRod() {
    beginItemGet(Const::POP_ITEM_ROD, ITEM_ROD);
}

void Stage5Action::onTapItemGetOk() {
    finishItemGet();
}

void Stage5Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClear(CLEAR_IMAGE, STAGE);
}

void Stage5Action::onTapBoss() {
    showBlocker();
    gameOver(BOSS_END, SEConst::s_go1_4);
}

void Stage5Action::onTapBoss2() {
    showBlocker();
    setSprite(image_boss_after, image_boss_afterNG);
    playSE(SEConst::s_exclam);
    gameOverAfter(NOTICED_TO_PANEL_SECONDS, BOSS_END, SEConst::s_go1_4);
}

void Stage5Action::onDoorOpen() {
    playSE(SEConst::s_door_open);
    setSprite(door, door_open);
    isKeyDropToDoor = true;
}

// ---- the drop ----

void Stage5Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == ITEM_ROD && drop.target == "Image_boss2")
        runSequence(onUseRod());
    else if (drop.tag == ITEM_PICTURE && drop.target == "Image_frame")
        onUsePicture();
    else if (drop.tag == ITEM_PICTURE && drop.target == "Image_frame_B" && drop.item != "Image_pic_B")
        onUsePictureSceneB();
    if (drop.tag == ITEM_KEY && drop.target == "Image_door") onUseKey();
}

void Stage5Action::ResetItemPos() {
    itemList.putBackIf([this](size_t slot) { return slot == 0 || !isKeyDropToDoor; });
}

// Hung near the boss, the picture gets him up from his desk.
void Stage5Action::onUsePicture() {
    showBlocker();
    playSE(SEConst::s_set);
    itemList.deleteItem(ITEM_PICTURE);
    setSprite(wall, image_pic_onWall);
    moveBoss();
    ResetItemPos();
}

void Stage5Action::moveBoss() {
    image_boss->hide();
    image_boss_after->show();
    moveBy(image_boss_after, {0.0f, image_boss_after->transform().size().y}, BOSS_RISE_SECONDS);
    // control comes back at once, not after the rise
    hideBlocker();
}

// Back on wall B: the picture can be taken again.
void Stage5Action::onUsePictureSceneB() {
    playSE(SEConst::s_set);
    itemList.deleteItem(ITEM_PICTURE);
    wallFrame_B->hide();
    picture_B->show();
    ResetItemPos();
}

void Stage5Action::onUseKey() {
    playSE(SEConst::s_door_open);
    itemList.deleteItem(ITEM_KEY);
    setSprite(door, door_open);
    isKeyDropToDoor = true;
}

// ---- sequences ----

engine::Sequence Stage5Action::onUseRod() {
    if (isUseRod || isKeyDropToDoor) co_return;
    showBlocker();
    isUseRod = true;
    playSE(SEConst::s_rod);
    useRodImage->show();
    co_await engine::wait(ROD_USE_SECONDS);
    useRodImage->hide();
    keyOfBoss->hide();
    // the blocker stays until the pop-up's OK
    beginItemGet(Const::POP_ITEM_KEY, ITEM_KEY);
}

ENGINE_REGISTER_COMPONENT(Stage5Action)
