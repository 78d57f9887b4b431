#include "stages/Stage3Action.h"

// ---- start-up ----

void Stage3Action::awake() {
    itemList.setSlots({item});
    // the door is drawn over its neighbours
    door->setAsLastSibling();
    hideItemPop();
    ensureStageManager();
}

// ---- taps ----

void Stage3Action::onTapShelf() {
    // the boss is inside: opening it ends the stage
    if (!toggleOpen(isOpendShelf, shelf, shelf_open, shelf_close, SEConst::s_open)) return;
    showBlocker();
    gameOverAfter(SHELF_TO_PANEL_SECONDS, SHELF_END, SEConst::s_go1_4);
}

void Stage3Action::onTapPot() {
    // while lifted the pot takes no taps
    if (isOpenedPod) return;
    playSE(SEConst::s_set);
    isOpenedPod = true;
    movePod(1.0f);
    after(POT_MOVE_SECONDS + POT_LIFTED_SECONDS, [this] { resetPot(); });
}

void Stage3Action::resetPot() {
    isOpenedPod = false;
    movePod(-1.0f);
}

void Stage3Action::onTapTree() {
    if (isTappedTree) return;
    isTappedTree = true;
    playSE(SEConst::s_set);
    setSprite(Object_sasa, Image_sasa_after);
    key->show();
}

void Stage3Action::onTapKey() {
    beginItemGet(Const::POP_ITEM_KEY);
    key->hide();
}

void Stage3Action::onTapItemGetOk() {
    finishItemGet(key, item);
}

void Stage3Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClear(CLEAR_IMAGE, STAGE);
}

// ---- the drop ----

void Stage3Action::ItemUseAction(const ItemDrop&) {
    unlockWith(isKeyDropToDoor, item, door, door_open);
}

void Stage3Action::ResetItemPos() {
    if (isKeyDropToDoor)
        putOnto(item, door);
    else
        itemList.putBack();
}

// ---- moves ----

void Stage3Action::movePod(float direction) {
    podPosY = pod->transform().localPosition().y;
    moveBy(pod, {0.0f, direction * pod->transform().size().y}, POT_MOVE_SECONDS);
}

ENGINE_REGISTER_COMPONENT(Stage3Action)
