#include "stages/Stage18Action.h"

// ---- start-up ----

void Stage18Action::awake() {
    itemList.setSlots({item1});
    itemList.addKnownItem(Const::TAG_ROPE, itemRope);
    tappedItem = Const::TAG_ROPE;
    itemList.addItem(Const::TAG_ROPE);
    // owned from the start, so the item library has it without a pop-up
    ItemManager::getItemNonPop(Const::POP_ITEM_ST18_ROPE);
    ensureStageManager();
}

void Stage18Action::update() {
    checkStartAnim07();
}

// ---- taps ----

void Stage18Action::onTapDoll() {
    playSE(SEConst::s_set);
    dollState = static_cast<DOLL_STATE>((dollState + 1) % POSE_COUNT);
    setSprite(object_doll, imagesDoll.at(dollState));
    setSprite(object_woman, imagesWoman.at(dollState));
}

void Stage18Action::onTapWindow() {
    toggleOpen(isWindowOpened, object_window, imageWindowOpen, imageWindowClose, SEConst::s_open);
}

void Stage18Action::onTapShelf() {
    toggleOpen(isShelfOpened, object_shelf, imageShelfOpen, imageShelfClose, SEConst::s_open);
}

void Stage18Action::onTapBoss() {
    showBlocker();
    gameOverAfter(0.1, BOSS_END, SEConst::s_go1_4);
}

void Stage18Action::onTapDoor() {
    // locked until the exorcism; after it the boss stands behind it
    if (!isExorcistMode) return lockedDoor();
    showBlocker();
    runSequence(onOpenDoor());
}

void Stage18Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack(0);
}

void Stage18Action::doGameOver10Wrap() {
    gameOverAfter(0.2, DOOR_END, SEConst::s_go10);
}

// ---- the drop ----

void Stage18Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_ROPE && drop.target == WINDOW) onItemUseRope();
}

void Stage18Action::onItemUseRope() {
    if (!isWindowOpened) return;
    if (isExorcistMode) {
        playSE(SEConst::s_rod);
        itemList.deleteItem(Const::TAG_ROPE);
        stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
        return;
    }
    showBlocker();
    playSE(SEConst::s_rod);
    itemList.deleteItem(Const::TAG_ROPE);
    runSequence(doGameOverRope());
}

// ---- every frame ----

void Stage18Action::checkStartAnim07() {
    // a doll left in the fourth pose elsewhere starts it as soon as her page shows
    if (isExorcistMode || dollState != STATE4 || !isOnPage(WOMAN_PAGE)) return;
    isExorcistMode = true;
    showBlocker();
    runSequence(doAnim07());
}

// ---- sequences ----

engine::Sequence Stage18Action::doAnim07() {
    co_await engine::wait(0.2);
    playSE(SEConst::s_ani7);
    anim07->setEnabled(true);
    co_await engine::wait(4.0);
    object_boss->hide();
    object_hira->hide();
    hideBlocker();
}

engine::Sequence Stage18Action::onOpenDoor() {
    anim07->setEnabled(false);
    playSE(SEConst::s_door_open);
    co_await engine::wait(0.1);
    setSprite(object_door, imageDoorOpenBoss1);
    co_await engine::wait(1.0);
    setSprite(object_door, imageDoorOpenBoss2);
    playSE(SEConst::s_exclam);
    co_await engine::wait(0.1);
    gameOverAfter(0.1, BOSS_END, SEConst::s_go1_4);
}

engine::Sequence Stage18Action::doGameOverRope() {
    co_await engine::wait(0.1);
    playSE(SEConst::s_exclam);
    object_boss->hide();
    object_bossBack->show();
    co_await engine::wait(1.0);
    gameOver(BOSS_END, SEConst::s_go1_4);
}

ENGINE_REGISTER_COMPONENT(Stage18Action)
