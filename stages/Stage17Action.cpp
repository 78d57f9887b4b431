#include "stages/Stage17Action.h"

// ---- start-up ----

void Stage17Action::awake() {
    itemList.setSlots({item1, item2});
    itemList.addKnownItem(Const::TAG_GLASS, itemGlass);
    itemList.addKnownItem(Const::TAG_TAKEHERI, itemTakeheri);
    ensureStageManager();
}

// ---- taps ----

void Stage17Action::onTapWindow() {
    toggleOpen(isWindowOpened, object_window, imageWindowOpen, imageWindowClose, SEConst::s_open);
}

void Stage17Action::onTapGlass() {
    object_glass->hide();
    beginItemGet(Const::POP_ITEM_ST17_GLASS, Const::TAG_GLASS);
}

void Stage17Action::onTapTakeheri() {
    object_takeheri->hide();
    beginItemGet(Const::POP_ITEM_ST17_TAKEHERI, Const::TAG_TAKEHERI);
}

void Stage17Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack();
}

void Stage17Action::onTapDoor() {
    doDoorAction();
}

void Stage17Action::onTapBoss() {
    showBlocker();
    gameOverAfter(0.1, BOSS_END, SEConst::s_go1_4);
}

void Stage17Action::doGameOver10Wrap() {
    gameOverAfter(0.5, DOOR_END, SEConst::s_go10);
}

// ---- the drop ----

void Stage17Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_GLASS && drop.target == BOY) onItemUseGlass();
    if (drop.tag == Const::TAG_TAKEHERI) onItemUseTakeheri();
}

void Stage17Action::onItemUseGlass() {
    showBlocker();
    playSE(SEConst::s_set);
    itemList.deleteItem(Const::TAG_GLASS);
    object_boy1->hide();
    object_boy2->show();
    const engine::Vec2 from = object_boy2->transform().position();
    engine::tweenPosition(*object_boy2.get(), {target_boy2->transform().position().x, from.y},
                          BOY_WALK_SECONDS, [this] {
                              object_boy2->hide();
                              object_takeheri->show();
                              hideBlocker();
                          });
}

void Stage17Action::onItemUseTakeheri() {
    // with the window shut the toy only flies back to its slot
    if (!isWindowOpened) return;
    itemList.deleteItem(Const::TAG_TAKEHERI);
    stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
}

// ---- sequences ----

void Stage17Action::doDoorAction() {
    showBlocker();
    playSE(SEConst::s_door_open);
    setSprite(object_door, imageDoorOpen);
    doGameOver10Wrap();
}

ENGINE_REGISTER_COMPONENT(Stage17Action)
