#include "stages/Stage1Action.h"

// ---- start-up ----

void Stage1Action::awake() {
    itemList.setSlots({item});
    // the door is drawn over its neighbours
    door->setAsLastSibling();
    hideItemPop();
    key->hide();
    if (store().getInt(Const::KEY_SHOW_HOWTO, 0) == 0) prepareHowTo();
}

void Stage1Action::start() {
    if (store().getInt(Const::KEY_SHOW_HOWTO, 0) != 0) return;
    openHowTo();
    store().setInt(Const::KEY_SHOW_HOWTO, 1);
}

// ---- taps ----

void Stage1Action::onTapShelf() {
    toggleOpen(isOpendShelf, shelf, shelf_open, shelf_close, SEConst::s_open);
}

void Stage1Action::onTapPot() {
    // the pot answers only once the view rests on its page
    if (!isOnPage(POT_PAGE) || !isAtRightEnd()) return;
    playSE(SEConst::s_set);
    isOpenedPod = !isOpenedPod;
    key->setActive(isOpenedPod && !hasKey);
    movePod(isOpenedPod ? 1.0f : -1.0f, POT_MOVE_SECONDS);
}

void Stage1Action::checkPod() {
    if (!isOpenedPod || isOnPage(POT_PAGE)) return;
    isOpenedPod = false;
    key->hide();
    movePod(-1.0f, 0.0);
}

void Stage1Action::onTapKey() {
    beginItemGet(Const::POP_ITEM_KEY, hasKey);
}

void Stage1Action::onTapItemGetOk() {
    finishItemGet(key, item);
    // the pot goes back over the empty spot
    onTapPot();
}

void Stage1Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClear(CLEAR_IMAGE, STAGE);
}

void Stage1Action::onTapBoss() {
    showBlocker();
    gameOver(BOSS_END, SEConst::s_go1_4);
}

// ---- the drop ----

void Stage1Action::ItemUseAction(const ItemDrop&) {
    unlockWith(isKeyDropToDoor, item, door, door_open);
}

void Stage1Action::ResetItemPos() {
    if (isKeyDropToDoor)
        putOnto(item, door);
    else
        itemList.putBack();
}

// ---- moves ----

void Stage1Action::movePod(float direction, double seconds) {
    podPosY = pod->transform().localPosition().y;
    moveBy(pod, {0.0f, direction * pod->transform().size().y}, seconds);
}

ENGINE_REGISTER_COMPONENT(Stage1Action)
