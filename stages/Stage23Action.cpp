#include "stages/Stage23Action.h"

// ---- start-up ----

void Stage23Action::awake() {
    itemList.clear();
    itemList.setSlots({item1, item2, item3});
    ensureStageManager();
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
    itemList.addKnownItem(Const::TAG_ROD, itemRod);
    itemList.addKnownItem(Const::TAG_ZURA, itemZura);
}

void Stage23Action::update() {
    onCheckNessi();
}

void Stage23Action::onCheckNessi() {
    const bool onPond = isOnPage(POND_PAGE);
    if (!onPond) {
        isCheckedScene = false;
    } else if (!isCheckedScene) {
        isCheckedScene = true;
        ++Scene3Count;
    }
    const bool risen = onPond && Scene3Count != 0 && Scene3Count % MONSTER_EVERY == 0;
    object_nessi->setActive(risen);
    if (risen) object_key->setActive(!hasKey);
}

// ---- taps ----

void Stage23Action::onTapLocker() {
    toggleOpen(isLockerOpened, object_locker2, image_locker_open, image_locker_close, SEConst::s_locker);
    object_rod->setActive(isLockerOpened && !hasRod);
}

void Stage23Action::onTapRod() {
    object_rod->hide();
    hasRod = true;
    beginItemGet(Const::POP_ITEM_ROD, Const::TAG_ROD);
}

void Stage23Action::onTapKey() {
    showBlocker();
    runSequence(doActionRootKey());
}

void Stage23Action::onTapBoss() {
    showBlocker();
    gameOverAfter(BOSS_END_DELAY, BOSS_END, SEConst::s_go1_4);
}

void Stage23Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack();
}

void Stage23Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClearAfter(CLEAR_DELAY, CLEAR_IMAGE, STAGE);
}

// ---- the drop: the rod's three tests, then the wig's and the key's ----

void Stage23Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_ROD) {
        if (drop.target == "Image_zura") {
            showBlocker();
            runSequence(onUseRodZura());
        }
        if (drop.target == "Image_pond") onItemUseRodToPond();
        if (drop.target == "Image_key") onItemUseRodToKey();
    }
    if (drop.tag == Const::TAG_ZURA && drop.target == "Image_pond") onItemUseZura();
    if (drop.tag == Const::TAG_KEY && drop.target == "Image_door") onItemUseKey();
}

void Stage23Action::onItemUseRodToPond() {
    if (object_nessi->activeSelf()) return;
    showBlocker();
    runSequence(doActionRodtoPond());
}

void Stage23Action::onItemUseRodToKey() {
    if (hasKey) return;
    showBlocker();
    playSE(SEConst::s_rod);
    runSequence(doActionRodtoKey());
}

void Stage23Action::onItemUseZura() {
    if (object_nessi->activeSelf()) return;
    showBlocker();
    playSE(SEConst::s_pond);
    itemList.deleteItem(Const::TAG_ZURA);
    object_zura3->show();
    object_boss->show();
    const engine::Vec2 from = object_boss->transform().position();
    const engine::Vec2 to{object_boss_target->transform().position().x, from.y};
    engine::tweenPosition(*object_boss.get(), to, BOSS_RUN_SECONDS,
                          [this] { gameOverAfter(BOSS_ARRIVED_END_DELAY, BOSS_END, SEConst::s_go1_4); });
}

void Stage23Action::onItemUseKey() {
    isKeyDropToDoor = true;
    playSE(SEConst::s_door_open);
    itemList.deleteItem(Const::TAG_KEY);
    setSprite(object_door, image_door_open);
}

// ---- sequences ----

engine::Sequence Stage23Action::doActionRodtoKey() {
    playSE(SEConst::s_rod);
    object_rod_to_key->show();
    co_await engine::wait(ROD_SECONDS);
    object_rod_to_key->hide();
    // the key stays where it hung, unseen and out of reach
    makeClear(object_key, false);
    hasKey = true;
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

engine::Sequence Stage23Action::onUseRodZura() {
    playSE(SEConst::s_rod);
    tappedItem = Const::TAG_ZURA;
    object_rodtoZura->show();
    co_await engine::wait(ROD_SECONDS);
    object_rodtoZura->hide();
    object_zura1->hide();
    // the rod stays in its slot
    beginItemGet(Const::POP_ITEM_ST15_ZURA, Const::TAG_ZURA);
}

engine::Sequence Stage23Action::doActionRodtoPond() {
    co_await engine::endOfFrame();
    playSE(SEConst::s_rod);
    switchOnAnimation(anim11);
    playSEAfter(SEConst::s_ani5_6, POND_SOUND_DELAY);
    gameOverAfter(POND_END_DELAY, POND_END, SEConst::s_go2);
}

engine::Sequence Stage23Action::doActionRootKey() {
    switchOnAnimation(anim10);
    co_await engine::wait(SEIZED_SECONDS);
    gameOverAfter(SEIZED_END_DELAY, POND_END, SEConst::s_go2);
}

ENGINE_REGISTER_COMPONENT(Stage23Action)
