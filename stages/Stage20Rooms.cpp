#include "stages/Stage20Rooms.h"

// ---- the hallways ----

void Stage20Hallway::onTapDoor() {
    if (openDoorOnFirstTap(isDoorOpened, object_door, image_door_open)) return;
    leave();
}

void Stage20SubAction1::leave() {
    hideBanner();
    fadeToRoom("stage20-2");
}

void Stage20SubAction2::leave() {
    fadeToRoom("stage20-3");
}

// ---- the cupboard room ----

void Stage20SubAction3::awake() {
    itemList.setSlots({item1, item2});
    itemList.addKnownItem(Const::TAG_CAMERA, itemCamera);
    itemList.addKnownItem(Const::TAG_GUN, itemGun);
    ensureStageManager();
}

void Stage20SubAction3::onTapLeftShelf() {
    toggleShelf(isLeftShelfOpened, object_shelf_left, object_camera, hasItemCamera);
}

void Stage20SubAction3::onTapCamera() {
    object_camera->hide();
    hasItemCamera = true;
    // the camera goes along from the moment it is taken
    store().setInt(Const::KEY_ST20_HAS_CAMERA, 1);
    beginItemGet(Const::POP_ITEM_ST20_CAMERA, Const::TAG_CAMERA);
}

void Stage20SubAction3::onTapRightShelf() {
    toggleShelf(isRightShelfOpened, object_shelf_right, object_gun, hasItemGun);
}

void Stage20SubAction3::onTapGun() {
    object_gun->hide();
    hasItemGun = true;
    beginItemGet(Const::POP_ITEM_GUN, Const::TAG_GUN);
}

void Stage20SubAction3::onTapItemGetOk() {
    closeItemPop();
    itemList.addItem(tappedItem);
    // the gun is in the slot for a moment before the end; the blocker stays
    if (tappedItem == Const::TAG_GUN) return gameOverAfter(GUN_END_SECONDS, GUN_END, SEConst::s_go5);
    hideBlocker();
}

void Stage20SubAction3::onTapDoor() {
    if (openDoorOnFirstTap(isDoorOpend, object_door, image_door_open)) return;
    // a way through without the camera takes none on
    if (!hasItemCamera) store().setInt(Const::KEY_ST20_HAS_CAMERA, 0);
    fadeToRoom("stage20-4");
}

void Stage20SubAction3::toggleShelf(bool& isOpened, const engine::ObjectHandle& shelf,
                                    const engine::ObjectHandle& content, bool taken) {
    toggleOpen(isOpened, shelf, image_shelf_open, image_shelf_close, SEConst::s_open);
    content->setActive(isOpened && !taken);
}

// ---- the rooms after it ----

void Stage20CameraRoom::awake() {
    itemList.setSlots({item1});
    itemList.addKnownItem(Const::TAG_CAMERA, itemCamera);
    ensureStageManager();
    if (store().getInt(Const::KEY_ST20_HAS_CAMERA, 0) == 0) return;
    tappedItem = Const::TAG_CAMERA;
    itemList.addItem(tappedItem);
}

void Stage20SubAction4::onTapLeftDoor() {
    if (openDoorOnFirstTap(isLeftDoorOpend, object_door_left, image_door_open)) return;
    fadeToRoom("stage20-5");
}

void Stage20SubAction4::onTapRightDoor() {
    if (openDoorOnFirstTap(isRightDoorOpend, object_door_right, image_door_open)) return;
    fadeToRoom("stage20-6");
}

void Stage20SubAction5::start() {
    runSequence(showNG());
}

engine::Sequence Stage20SubAction5::showNG() {
    co_await engine::wait(0.1);
    playSE(SEConst::s_x);
    runSequence(doGameOver1());
}

engine::Sequence Stage20SubAction5::doGameOver1() {
    co_await engine::wait(1.2);
    gameOver(BOSS_END, SEConst::s_go1_4);
}

// ---- the last room ----

void Stage20SubAction6::onTapMan() {
    onTapCouple();
}

void Stage20SubAction6::onTapWoman() {
    onTapCouple();
}

void Stage20SubAction6::onTapCouple() {
    if (isCameraUsed) return;
    showBlocker();
    gameOverAfter(0.1, COUPLE_END, SEConst::s_go11);
}

void Stage20SubAction6::onTapDoor() {
    if (!isCameraUsed) return;
    if (openDoorOnFirstTap(isDoorOpened, object_door, image_door_open)) return;
    showBlocker();
    stageClearAfter(0.1, CLEAR_IMAGE, stage20::STAGE);
}

void Stage20SubAction6::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_CAMERA && (drop.target == "Image_woman" || drop.target == "Image_man"))
        onItemUseCamera();
}

void Stage20SubAction6::onItemUseCamera() {
    playSE(SEConst::s_camera);
    isCameraUsed = true;
    // back in its slot at once, while the finger still holds it
    itemList.putBack(0);
    runSequence(cameraUseAction());
}

engine::Sequence Stage20SubAction6::cameraUseAction() {
    co_await engine::wait(0.5);
    object_man1->hide();
    object_woman1->hide();
    object_man2->show();
    object_woman2->show();
}

ENGINE_REGISTER_COMPONENT(Stage20SubAction1)
ENGINE_REGISTER_COMPONENT(Stage20SubAction2)
ENGINE_REGISTER_COMPONENT(Stage20SubAction3)
ENGINE_REGISTER_COMPONENT(Stage20SubAction4)
ENGINE_REGISTER_COMPONENT(Stage20SubAction5)
ENGINE_REGISTER_COMPONENT(Stage20SubAction6)
