#include "stages/Stage2Action.h"

// ---- start-up ----

void Stage2Action::awake() {
    anim1->hide();
    itemList.setSlots({item1, item2});
    hideItemPop();
}

// ---- taps ----

void Stage2Action::onTapRod() {
    beginItemGet(Const::POP_ITEM_ROD, hasItemRod);
}

void Stage2Action::onTapItemGetOK() {
    closeItemPop();
    // the key, once fished down, is what the pop-up showed; else it was the rod
    if (hasItemRod) {
        if (hasItemKey) {
            key->hide();
            dummyKey->hide();
            item2->show();
        } else {
            rod->hide();
            item1->show();
        }
    }
    hideBlocker();
}

void Stage2Action::onTapKey() {
    showBlocker();
    anim1->show();
    runSequence(WaitGameOver());
}

void Stage2Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClear(CLEAR_IMAGE, STAGE);
}

void Stage2Action::onTapBoss() {
    showBlocker();
    gameOver(BOSS_END, SEConst::s_go1_4);
}

// ---- the drop ----

void Stage2Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.item == "item_rod" && drop.target == "Image_key")
        runSequence(useRodAction());
    else if (drop.item == "item_key" && drop.target == "Image_door")
        unlockWith(isKeyDropToDoor, item2, door, door_open);
}

// ---- sequences ----

engine::Sequence Stage2Action::useRodAction() {
    showBlocker();
    playSE(SEConst::s_rod);
    useRod->show();
    co_await engine::wait(ROD_USE_SECONDS);
    useRod->hide();
    // the blocker stays until the pop-up's OK
    beginItemGet(Const::POP_ITEM_KEY, hasItemKey);
}

engine::Sequence Stage2Action::WaitGameOver() {
    co_await engine::wait(FALL_SECONDS);
    playSE(SEConst::s_ani1);
    co_await engine::wait(FALL_TO_PANEL_SECONDS);
    showGameOverPanel(FALL_END);
    playSE(SEConst::s_go2);
}

ENGINE_REGISTER_COMPONENT(Stage2Action)
