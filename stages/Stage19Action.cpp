#include "stages/Stage19Action.h"

// ---- start-up ----

void Stage19Action::awake() {
    itemList.setSlots({item1});
    itemList.addKnownItem(Const::TAG_REMOCON, itemRemocon);
    ensureStageManager();
}

void Stage19Action::update() {
    if (isAnimStarted) return;
    // any break (television off, another page, the menu open) starts the count again
    if (!isTVOn || !isOnPage(TV_PAGE) || menuPanel->activeSelf()) {
        TVCount = 0.0f;
        return;
    }
    TVCount += static_cast<float>(frameSeconds());
    if (TVCount >= WATCH_SECONDS)
        runSequence(doAnim8());
    else
        engine::Engine::current().wakeWithin(WATCH_SECONDS - TVCount);
}

// ---- taps ----

void Stage19Action::onTapShelf() {
    toggleOpen(isShelfOpened, object_shelf, image_shelf_open, image_shelf_close, SEConst::s_open);
    object_remocon->setActive(isShelfOpened && !hasRemocon);
}

void Stage19Action::onTapRemocon() {
    object_remocon->hide();
    beginItemGet(Const::POP_ITEM_ST19_REMOCON, Const::TAG_REMOCON);
}

void Stage19Action::onTapItemGetOk() {
    finishItemGet();
    if (tappedItem == Const::TAG_REMOCON) hasRemocon = true;
}

void Stage19Action::onTapBoss() {
    showBlocker();
    object_boss->hide();
    object_boss2->show();
    runSequence(doGameOver1());
}

void Stage19Action::onTapDoor() {
    if (!isDoorOpend) return lockedDoor();
    runSequence(doClear());
}

void Stage19Action::doGameOver10Wrap() {
    stopLoopSE();
    runSequence(doGameOver10());
}

// ---- the drop ----

void Stage19Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_REMOCON && drop.target == TV) onItemUseRemocon();
}

void Stage19Action::onItemUseRemocon() {
    // the remote stays in its slot: every drop switches the set
    if (isTVOn) {
        stopLoopSE();
        setSprite(object_tv, image_tv1);
    } else {
        playLoopSE(SEConst::s_TV);
        setSprite(object_tv, image_tv2);
    }
    isTVOn = !isTVOn;
}

// ---- sequences ----

engine::Sequence Stage19Action::doAnim8() {
    showBlocker();
    isAnimStarted = true;
    object_sadako->show();
    stopMusic();
    anim08->setEnabled(true);
    stopLoopSE();
    playSE(SEConst::s_ani8);
    co_await engine::wait(5.0);
    playSE(SEConst::s_scream);
    co_await engine::wait(3.0);
    object_sadako->hide();
    setSprite(object_door, image_door_open);
    playSE(SEConst::s_door_open);
    object_boss->hide();
    object_hira->hide();
    isDoorOpend = true;
    co_await engine::wait(0.1);
    // the television is still on once she has gone back
    playLoopSE(SEConst::s_TV);
    hideBlocker();
}

engine::Sequence Stage19Action::doClear() {
    stopLoopSE();
    co_await engine::wait(0.1);
    playMusic(SEConst::BGM1);
    stageClear(CLEAR_IMAGE, STAGE);
}

engine::Sequence Stage19Action::doGameOver1() {
    stopLoopSE();
    playSE(SEConst::s_exclam);
    co_await engine::wait(1.0);
    playMusic(SEConst::BGM1);
    gameOver(BOSS_END, SEConst::s_go1_4);
}

engine::Sequence Stage19Action::doGameOver10() {
    co_await engine::wait(0.2);
    playMusic(SEConst::BGM1);
    gameOver(DOOR_END, SEConst::s_go10);
}

ENGINE_REGISTER_COMPONENT(Stage19Action)
