#include "stages/Stage11Action.h"

// ---- start-up ----

void Stage11Action::awake() {
    itemList.setSlots({item1, item2});
    itemList.addKnownItem(ENTRY_GUITAR, itemGuitar);
    itemList.addKnownItem(ENTRY_LANCE, itemLance);
    ensureStageManager();
}

// ---- taps ----

void Stage11Action::onTapGuiter() {
    object_guiter->hide();
    beginItemGet(Const::POP_ITEM_GUITER, ENTRY_GUITAR);
}

void Stage11Action::onTapLocker() {
    const bool isOpen =
        toggleOpen(isLockerOpen, object_locker, image_locker_open, image_locker_close, SEConst::s_locker);
    object_lance->setActive(isOpen && !hasLance);
}

void Stage11Action::onTapLance() {
    object_lance->hide();
    hasLance = true;
    beginItemGet(Const::POP_ITEM_LANCE, ENTRY_LANCE);
}

void Stage11Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack();
}

void Stage11Action::onTapArmor() {
    showBlocker();
    setSprite(object_armor, image_armor2);
    doGameOver6();
}

void Stage11Action::onTapDoor() {
    // no rattle: the door simply does not answer until both tricks are done
    if (!isUsedGuiter || !isUsedLance) return;
    if (openDoorOnFirstTap(isDoorOpen, object_door, image_door_open)) return;
    showBlocker();
    doClear();
}

// ---- the drop ----

void Stage11Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == ENTRY_GUITAR && drop.target == "Image_man1")
        onGuiterUse();
    else if (drop.tag == ENTRY_LANCE && drop.target == "Image_doorboss")
        onLanceUse();
}

void Stage11Action::onGuiterUse() {
    stopMusic();
    playLoopSE(SEConst::s_guitar);
    itemList.deleteItem(ENTRY_GUITAR);
    setSprite(object_man1, image_man2);
    isUsedGuiter = true;
}

void Stage11Action::onLanceUse() {
    // under the guitar nobody hears the pop
    if (!isUsedGuiter) playSE(SEConst::s_balloon);
    object_baloon->hide();
    object_boss_baloon2->show();
    if (isUsedGuiter) {
        isUsedLance = true;
        return;
    }
    object_boss_run->show();
    const engine::Vec2 from = object_boss_run->transform().localPosition();
    engine::tweenLocalPosition(*object_boss_run.get(), {0.5f * object_boss_run->transform().size().x, from.y},
                               BOSS_RUN_SECONDS, [this] { doGameOver4(); });
}

// ---- the ways out ----

// Every way out of the stage ends the guitar loop and brings the stage music back first.
void Stage11Action::backToStageMusic() {
    stopLoopSE();
    playMusic(SEConst::BGM1);
}

void Stage11Action::doGameOver4() {
    backToStageMusic();
    gameOverAfter(1.0, BOSS_END, SEConst::s_go1_4);
}

void Stage11Action::doGameOver6() {
    backToStageMusic();
    playSE(SEConst::s_open);
    gameOverAfter(0.4, ARMOR_END, SEConst::s_go6_8);
}

void Stage11Action::doClear() {
    backToStageMusic();
    stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
}

ENGINE_REGISTER_COMPONENT(Stage11Action)
