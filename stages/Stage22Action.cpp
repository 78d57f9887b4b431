#include "stages/Stage22Action.h"

// ---- start-up ----

void Stage22Action::awake() {
    itemList.clear();
    itemList.setSlots({item1, item2, item3, item4});
    ensureStageManager();
    itemList.addKnownItem(Const::TAG_CHEESE, itemCheese);
    itemList.addKnownItem(Const::TAG_CANDY, itemCandy);
    itemList.addKnownItem(Const::TAG_MAGO, itemMago);
    itemList.addKnownItem(Const::TAG_DOG, itemDog);
    itemList.addKnownItem(Const::TAG_CAT, itemCat);
    itemList.addKnownItem(Const::TAG_RAT, itemRat);
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
}

// ---- taps ----

void Stage22Action::onTapLocker1() {
    toggleOpen(isLockerOpened, object_locker1, image_locker_open, image_locker_close, SEConst::s_locker);
    object_candy->setActive(isLockerOpened && !hasCandy);
}

void Stage22Action::onTapLocker2() {
    showBlocker();
    playSE(SEConst::s_locker);
    setSprite(object_locker2, image_locker_boss);
    gameOverAfter(LOCKER_BOSS_SECONDS, BOSS_END, SEConst::s_go1_4);
}

void Stage22Action::onTapCandy() {
    object_candy->hide();
    hasCandy = true;
    beginItemGet(Const::POP_ITEM_ST22_CANDY, Const::TAG_CANDY);
}

void Stage22Action::onTapDog() {
    object_dog2->hide();
    beginItemGet(Const::POP_ITEM_ST22_DOG, Const::TAG_DOG, SEConst::s_dog);
}

void Stage22Action::onTapCat() {
    object_cat2->hide();
    beginItemGet(Const::POP_ITEM_ST22_CAT, Const::TAG_CAT, SEConst::s_cat);
}

void Stage22Action::onTapCheese() {
    object_cheese1->hide();
    beginItemGet(Const::POP_ITEM_ST22_CHEESE, Const::TAG_CHEESE);
}

void Stage22Action::onTapRat() {
    object_rat2->hide();
    beginItemGet(Const::POP_ITEM_ST22_RAT, Const::TAG_RAT, SEConst::s_mouse);
}

void Stage22Action::onTapKey() {
    object_key->hide();
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

void Stage22Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack();
}

void Stage22Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClearAfter(CLEAR_DELAY, CLEAR_IMAGE, STAGE);
}

// ---- the drop: every test runs ----

void Stage22Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_CANDY && drop.target == "Image_boy") onItemUseCandy();
    if (drop.tag == Const::TAG_CHEESE && drop.target == "Image_hole") onItemUseCheese();
    if (drop.target == "item_droppoint") checkAndUseItems(drop.tag);
    if (drop.tag == Const::TAG_KEY && drop.target == "Image_door") onItemUseKey();
}

void Stage22Action::onItemUseCandy() {
    itemList.deleteItem(Const::TAG_CANDY);
    object_mago->hide();
    // the OK adds the grandchild
    beginItemGet(Const::POP_ITEM_ST22_MAGO, Const::TAG_MAGO);
}

void Stage22Action::onItemUseCheese() {
    // the cat keeps the rat in its hole
    if (object_cat2->activeSelf()) return;
    itemList.deleteItem(Const::TAG_CHEESE);
    playSE(SEConst::s_mouse);
    object_rat2->show();
}

void Stage22Action::onItemUseKey() {
    isKeyDropToDoor = true;
    playSE(SEConst::s_door_open);
    itemList.deleteItem(Const::TAG_KEY);
    setSprite(object_door, image_door_open);
}

void Stage22Action::checkAndUseItems(const std::string& tag) {
    if (tag == Const::TAG_MAGO) {
        place(tag, isSetMago, object_mago3);
    } else if (tag == Const::TAG_DOG) {
        if (isSetMago)
            place(tag, isSetDog, object_dog3);
        else
            placeWrong(tag, object_dog3);
    } else if (tag == Const::TAG_CAT) {
        if (isSetMago && isSetDog)
            place(tag, isSetCat, object_cat3);
        else
            placeWrong(tag, object_cat3);
    } else if (tag == Const::TAG_RAT) {
        if (isSetMago && isSetDog && isSetCat) {
            itemList.deleteItem(tag);
            playSE(SEConst::s_set);
            object_rat3->show();
            runSequence(startAnim9());
        } else {
            placeWrong(tag, object_rat3);
        }
    }
}

void Stage22Action::place(const std::string& tag, bool& isSet, const engine::ObjectHandle& puller) {
    itemList.deleteItem(tag);
    playSE(SEConst::s_set);
    isSet = true;
    puller->show();
}

void Stage22Action::placeWrong(const std::string& tag, const engine::ObjectHandle& puller) {
    itemList.deleteItem(tag);
    putOnto(puller, firstEmptyPlace());
    puller->show();
    runSequence(doGameOver12());
}

const engine::ObjectHandle& Stage22Action::firstEmptyPlace() const {
    if (!isSetMago) return object_mago3;
    if (!isSetDog) return object_dog3;
    return object_cat3;
}

// ---- sequences ----

engine::Sequence Stage22Action::startAnim9() {
    showBlocker();
    anim09->setEnabled(true);
    co_await engine::wait(PULL_SECONDS);
    playSE(SEConst::s_ani9);
    object_finished->show();
    hideBlocker();
}

engine::Sequence Stage22Action::doGameOver12() {
    co_await engine::wait(BOOO_DELAY);
    playSE(SEConst::s_booo);
    gameOverAfter(BOOO_TO_PANEL_SECONDS, LINE_END, SEConst::s_go3_12);
}

ENGINE_REGISTER_COMPONENT(Stage22Action)
