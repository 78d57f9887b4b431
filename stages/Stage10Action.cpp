#include "stages/Stage10Action.h"

// ---- start-up ----

void Stage10Action::awake() {
    itemList.setSlots({item1, item2});
    ensureStageManager();
}

// ---- taps ----

void Stage10Action::onTapHammer() {
    object_item_hammer->hide();
    beginItemGet(Const::POP_ITEM_HUMMER, hasHammer);
}

void Stage10Action::onTapKey() {
    object_item_key->hide();
    beginItemGet(Const::POP_ITEM_KEY, hasKey);
}

void Stage10Action::onTapItemGetOk() {
    closeItemPop();
    // the key only comes after the hammer, which stays in its slot
    if (hasKey)
        item2->show();
    else if (hasHammer)
        item1->show();
    hideBlocker();
}

void Stage10Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    store().setInt(Const::KEY_ST10_LOOP_COUNT, 1);
    fadeToRoom(FIRST_LOOP_ROOM);
}

// ---- the drop ----

void Stage10Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.item == "item1" && drop.target == "Image_brokenwall")
        onHammerUse();
    else if (drop.item == "item2" && drop.target == "Image_door")
        onKeyUse();
}

void Stage10Action::ResetItemPos() {
    itemList.putBackIf([this](size_t slot) { return slot == 0 || !isKeyDropToDoor; });
}

void Stage10Action::onHammerUse() {
    if (isWallBroken) return;
    isWallBroken = true;
    playSE(SEConst::s_hummer);
    setSpriteAtOwnSize(object_wall, image_wall_broken2);
    object_item_key->show();
}

void Stage10Action::onKeyUse() {
    unlockWith(isKeyDropToDoor, item2, object_door, image_door_open_locked);
}

ENGINE_REGISTER_COMPONENT(Stage10Action)
