#include "stages/Stage20Action.h"

// ---- start-up ----

void Stage20Action::awake() {
    itemList.setSlots({item1});
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
    ensureStageManager();
}

// ---- taps ----

void Stage20Action::onTapCarpet() {
    if (isCarpetMoved) return;
    isCarpetMoved = true;
    // pushed down by half its depth, uncovering the key
    moveBy(object_carpet, {0.0f, -object_carpet->transform().size().y / 2.0f}, CARPET_MOVE_SECONDS);
    playSE(SEConst::s_mat);
    object_key->show();
}

void Stage20Action::onTapKey() {
    object_key->hide();
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

void Stage20Action::onTapItemGetOk() {
    finishItemGet();
}

void Stage20Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    fadeToRoom(NEXT_ROOM);
}

// ---- the drop ----

void Stage20Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_KEY && drop.target == "Image_door") onItemUseKey();
}

void Stage20Action::onItemUseKey() {
    playSE(SEConst::s_door_open);
    itemList.deleteItem(Const::TAG_KEY);
    setSprite(object_door, image_door_open);
    isKeyDropToDoor = true;
}

ENGINE_REGISTER_COMPONENT(Stage20Action)
