#include "stages/Stage24Action.h"

// ---- start-up ----

void Stage24Action::awake() {
    itemList.clear();
    itemList.setSlots({item1, item2, item3});
    ensureStageManager();
    itemList.addKnownItem(Const::TAG_ICON, itemIcon);
    itemList.addKnownItem(Const::TAG_BEAR_L, itemBear);
    itemList.addKnownItem(Const::TAG_BEAR_R, itemBear);
    // out of reach until the left locker is pushed aside
    setTakesTaps(object_bear_incrack, false);
}

void Stage24Action::update() {
    checkDirections();
}

// ---- taps ----

void Stage24Action::onTapIcon() {
    object_icon->hide();
    beginItemGet(Const::POP_ITEM_ST24_ICON, Const::TAG_ICON);
}

void Stage24Action::onTapLockerLeft() {
    if (LockerLTapCount >= LOCKER_LEFT_STEPS) return;
    playSE(SEConst::s_mat);
    if (LockerLTapCount == 0) {
        makeClear(object_locker_left, false);
        object_locker_left2->show();
    } else {
        object_locker_left2->hide();
        object_locker_left3->show();
        setTakesTaps(object_bear_incrack, true);
    }
    ++LockerLTapCount;
}

void Stage24Action::onTapLockerRight() {
    toggleOpen(isLockerROpened, object_locker_right, image_locker_open, image_locker_close,
               SEConst::s_locker);
    object_bear_inlocker->setActive(isLockerROpened && !hasBearInLocker);
}

void Stage24Action::onTapBearinCrack() {
    takeBear(object_bear_incrack, false);
}

void Stage24Action::onTapBearinLocker() {
    takeBear(object_bear_inlocker, true);
}

void Stage24Action::takeBear(const engine::ObjectHandle& bear, bool fromLocker) {
    bear->hide();
    isTappedBearInLocker = fromLocker;
    beginItemGet(Const::POP_ITEM_ST24_BEAR,
                 itemList.holds(Const::TAG_BEAR_L) ? Const::TAG_BEAR_R : Const::TAG_BEAR_L);
}

void Stage24Action::onTapItemGetOk() {
    if (isTappedBearInLocker) hasBearInLocker = true;
    isTappedBearInLocker = false;
    finishItemGet();
    itemList.putBack(0);
}

void Stage24Action::onTapBoss() {
    showBlocker();
    runSequence(doGameOver1());
}

void Stage24Action::onTapDoor() {
    if (openDoorOnFirstTap(isDoorOpened, object_door, image_door_open)) return;
    showBlocker();
    stageClearAfter(CLEAR_DELAY, CLEAR_IMAGE, STAGE);
}

// ---- the drop ----

void Stage24Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag != Const::TAG_ICON) return;
    if (drop.target == "Image_boss")
        rotate(BossDirection, *object_boss.get(), imagesBoss, SEConst::s_boss);
    else if (drop.target == "Image_hira")
        rotate(HiraDirection, *object_hira.get(), imagesHira, SEConst::s_set);
    else if (drop.target == "Image_robot")
        rotate(RoboDirection, *object_robot.get(), imagesRobo, SEConst::s_set);
    else if (drop.target == "Image_kakasi")
        rotate(KakashiDirection, *object_kakashi.get(), imagesKakasi, SEConst::s_set);

    if (drop.targetTag == Const::TAG_BEAR_L)
        rotate(LeftBearDirection, itemList.slotOf(Const::TAG_BEAR_L), imagesBear, SEConst::s_set);
    else if (drop.targetTag == Const::TAG_BEAR_R)
        rotate(RightBearDirection, itemList.slotOf(Const::TAG_BEAR_R), imagesBear, SEConst::s_set);
}

Stage24Action::DIRECTION Stage24Action::turned(DIRECTION direction) {
    return static_cast<DIRECTION>((direction + 1) % 4);
}

void Stage24Action::rotate(DIRECTION& direction, engine::GameObject& object, const Pictures& pictures,
                           std::string_view sound) {
    playSE(sound);
    direction = turned(direction);
    setSprite(object, pictures, direction);
}

void Stage24Action::checkDirections() {
    if (isDirectionCompleted) return;
    if (HiraDirection != BACK || BossDirection != FRONT || RoboDirection != LEFT ||
        KakashiDirection != BACK || LeftBearDirection != FRONT || RightBearDirection != RIGHT)
        return;
    isDirectionCompleted = true;
    playSE(SEConst::s_poster);
    object_siryokuhyou->hide();
    object_door->show();
    object_siryokuhyou2->show();
}

// ---- sequences ----

engine::Sequence Stage24Action::doGameOver1() {
    co_await engine::wait(BOSS_END_DELAY);
    gameOver(BOSS_END, SEConst::s_go1_4);
}

ENGINE_REGISTER_COMPONENT(Stage24Action)
