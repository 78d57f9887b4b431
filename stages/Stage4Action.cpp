#include "stages/Stage4Action.h"

// ---- start-up ----

void Stage4Action::awake() {
    itemList.clear();
    itemList.setSlots({item1, item2, item3, item4});
    // the door is drawn over its neighbours
    door->setAsLastSibling();
    ensureStageManager();
    for (int banana = 1; banana <= NAMED_BANANAS; ++banana)
        itemList.addKnownItem(std::string(ITEM_BANANA) + std::to_string(banana), itemBanana);
    itemList.addKnownItem(ITEM_DRINK, itemDrink);
}

// ---- taps ----

void Stage4Action::onTapBanana() {
    ++bananaCount;
    beginItemGet(Const::POP_ITEM_BANANA, std::string(ITEM_BANANA) + std::to_string(bananaCount));
}

void Stage4Action::onTapEnergyDrink() {
    beginItemGet(Const::POP_ITEM_DRINK, ITEM_DRINK);
}

void Stage4Action::onTapItemGetOk() {
    closeItemPop();
    itemList.addItem(tappedItem);
    // the drink's blocker stays: the night at the desk has begun
    if (tappedItem == ITEM_DRINK) {
        runSequence(doGameOver3());
        return;
    }
    ResetItemPos();
    hideBlocker();
}

void Stage4Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClear(CLEAR_IMAGE, STAGE);
}

void Stage4Action::onTapBoss() {
    // no blocker: the panel comes at once
    gameOver(BOSS_END, SEConst::s_go1_4);
}

// ---- the drop ----

void Stage4Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag.find(ITEM_BANANA) == std::string::npos) return;
    if (drop.target == "image_hira" && !isBananaToHira)
        onUseBananaToHira(drop.tag);
    else if (drop.target == "image_boss" && !isBananaToBoss)
        onUseBananaToBoss(drop.tag);
    else if (drop.target == "Image_man" && !isBananaToMan)
        onUseBananaToMan(drop.tag);
}

void Stage4Action::ResetItemPos() {
    if (!isKeyDropToDoor) itemList.putBack();
}

void Stage4Action::feed(bool& fedFlag, const std::string& tag) {
    fedFlag = true;
    ++toiletUseCount;
    --bananaCount;
    itemList.deleteItem(tag);
}

void Stage4Action::onUseBananaToHira(const std::string& tag) {
    feed(isBananaToHira, tag);
    image_hira->hide();
    image_hira_after->show();
    removeAfter(image_hira_after, LEAVE_SECONDS);
    setToiletUsed();
}

void Stage4Action::onUseBananaToMan(const std::string& tag) {
    feed(isBananaToMan, tag);
    image_man->hide();
    setSprite(image_man, image_man_after);
    engine::RectTransform& at = image_man->transform();
    at.setLocalPosition(at.localPosition() + engine::Vec2{0.5f * at.size().x, 0.0f});
    image_man->show();
    removeAfter(image_man, LEAVE_SECONDS);
    setToiletUsed();
}

void Stage4Action::onUseBananaToBoss(const std::string& tag) {
    const bool othersGone = isBananaToHira && isBananaToMan;
    feed(isBananaToBoss, tag);
    if (!othersGone) showBlocker();
    image_boss->hide();
    image_boss_after->show();
    removeAfter(image_boss_after, LEAVE_SECONDS);
    if (othersGone) {
        runSequence(onDoorOpen());
    } else {
        playSEAfter(SEConst::s_close, LEAVE_SECONDS);
        runSequence(doGameOver4());
    }
}

void Stage4Action::setToiletUsed() {
    if (toiletUseCount == 1)
        setSprite(toiletLeft, toiletUsedImage);
    else if (toiletUseCount == 2)
        setSprite(toiletRight, toiletUsedImage);
    else
        return;
    playSEAfter(SEConst::s_close, LEAVE_SECONDS);
}

// ---- sequences ----

engine::Sequence Stage4Action::onDoorOpen() {
    if (isKeyDropToDoor) co_return;
    co_await engine::wait(DOOR_OPEN_DELAY);
    playSE(SEConst::s_door_open);
    setSprite(door, door_open);
    isKeyDropToDoor = true;
}

engine::Sequence Stage4Action::doGameOver4() {
    co_await engine::wait(BOSS_BACK_SECONDS);
    image_boss_after2->show();
    co_await engine::wait(BOSS_BACK_TO_PANEL_SECONDS);
    gameOver(BOSS_BACK_END, SEConst::s_go1_4);
}

engine::Sequence Stage4Action::doGameOver3() {
    drinkPanel->show();
    co_await engine::wait(DRINK_PICTURE_SECONDS);
    setSprite(drinkPanel, imageDrink2);
    co_await engine::wait(DRINK_PICTURE_SECONDS);
    setSprite(drinkPanel, imageDrink3);
    co_await engine::wait(DRINK_PICTURE_SECONDS);
    playSE(SEConst::s_go3_12);
    drinkPanel->hide();
    showGameOverPanel(DRINK_END);
}

ENGINE_REGISTER_COMPONENT(Stage4Action)
