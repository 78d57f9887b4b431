#include "stages/Stage4Action.h"

#include "engine/Engine.h"
#include "sound/SEConst.h"
#include "text/Const.h"

#include <string_view>

void Stage4Action::describe(engine::TypeBuilder<Stage4Action>& t) {
    describeCommon(t);
    t.field("image_hira", &Stage4Action::image_hira)
        .field("image_hira_after", &Stage4Action::image_hira_after)
        .field("image_man", &Stage4Action::image_man)
        .field("image_boss", &Stage4Action::image_boss)
        .field("image_boss_after", &Stage4Action::image_boss_after)
        .field("image_boss_after2", &Stage4Action::image_boss_after2)
        .field("toiletLeft", &Stage4Action::toiletLeft)
        .field("toiletRight", &Stage4Action::toiletRight)
        .field("door", &Stage4Action::door)
        .field("drinkPanel", &Stage4Action::drinkPanel)
        .field("item1", &Stage4Action::item1)
        .field("item2", &Stage4Action::item2)
        .field("item3", &Stage4Action::item3)
        .field("item4", &Stage4Action::item4)
        .field("image_man_after", &Stage4Action::image_man_after)
        .field("toiletUsedImage", &Stage4Action::toiletUsedImage)
        .field("door_open", &Stage4Action::door_open)
        .field("itemBanana", &Stage4Action::itemBanana)
        .field("itemDrink", &Stage4Action::itemDrink)
        .field("imageDrink2", &Stage4Action::imageDrink2)
        .field("imageDrink3", &Stage4Action::imageDrink3);
    t.handler("onTapBanana", &Stage4Action::onTapBanana)
        .handler("onTapEnergyDrink", &Stage4Action::onTapEnergyDrink)
        .handler("onTapItemGetOk", &Stage4Action::onTapItemGetOk)
        .handler("onTapDoor", &Stage4Action::onTapDoor)
        .handler("onTapBoss", &Stage4Action::onTapBoss)
        .handler("ResetItem1Pos", &Stage4Action::ResetItem1Pos)
        .handler("ResetItem2Pos", &Stage4Action::ResetItem2Pos)
        .handler("ResetItem3Pos", &Stage4Action::ResetItem3Pos)
        .handler("ResetItem4Pos", &Stage4Action::ResetItem4Pos);
}

// ---- start-up ----

void Stage4Action::awake() {
    itemList.clear();
    item1Pos = saveStartAndHide(item1);
    item2Pos = saveStartAndHide(item2);
    item3Pos = saveStartAndHide(item3);
    item4Pos = saveStartAndHide(item4);
    // the door is drawn over its neighbours
    if (door) door->setAsLastSibling();
    findManagers();
    ensureStageManager();
    itemList.setSlots({item1, item2, item3, item4});
    for (int banana = 1; banana <= NAMED_BANANAS; ++banana)
        itemList.addKnownItem(std::string(ITEM_BANANA) + std::to_string(banana), itemBanana);
    itemList.addKnownItem(std::string(ITEM_DRINK), itemDrink);
}

void Stage4Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage4Action::ResetItem1Pos});
    actions.AddCallback({*this, &Stage4Action::ResetItem2Pos});
    actions.AddCallback({*this, &Stage4Action::ResetItem3Pos});
    actions.AddCallback({*this, &Stage4Action::ResetItem4Pos});
    actions.AddAction({*this, &Stage4Action::ItemUseAction});
}

// ---- taps ----

void Stage4Action::onTapBanana() {
    ++bananaCount;
    tappedItem = std::string(ITEM_BANANA) + std::to_string(bananaCount);
    beginItemGet(Const::POP_ITEM_BANANA);
}

void Stage4Action::onTapEnergyDrink() {
    tappedItem = ITEM_DRINK;
    beginItemGet(Const::POP_ITEM_DRINK);
}

void Stage4Action::onTapItemGetOk() {
    closeItemPop();
    itemList.addItem(tappedItem);
    // the drink's blocker stays: the night at the desk has begun
    if (tappedItem == ITEM_DRINK) {
        engine::startSequence(*this, doGameOver3());
        return;
    }
    resetAllItems();
    hideBlocker();
}

void Stage4Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    runClear(CLEAR_IMAGE, STAGE);
}

void Stage4Action::onTapBoss() {
    // no blocker: the panel comes at once
    playSE(SEConst::s_go1_4);
    showGameOverPanel(BOSS_END);
}

// ---- the drop ----

void Stage4Action::ItemUseAction(const std::string&, const std::string& target, const std::string& tag,
                                 const std::string&) {
    if (tag.find(ITEM_BANANA) == std::string::npos) return;
    if (target == "image_hira" && !isBananaToHira)
        onUseBananaToHira(tag);
    else if (target == "image_boss" && !isBananaToBoss)
        onUseBananaToBoss(tag);
    else if (target == "Image_man" && !isBananaToMan)
        onUseBananaToMan(tag);
}

void Stage4Action::feed(bool& fedFlag, const std::string& tag) {
    fedFlag = true;
    ++toiletUseCount;
    --bananaCount;
    itemList.deleteItem(tag);
}

void Stage4Action::onUseBananaToHira(const std::string& tag) {
    feed(isBananaToHira, tag);
    if (image_hira) image_hira->hide();
    if (image_hira_after) image_hira_after->show();
    removeAfter(image_hira_after, LEAVE_SECONDS);
    setToiletUsed();
}

void Stage4Action::onUseBananaToMan(const std::string& tag) {
    feed(isBananaToMan, tag);
    if (image_man) {
        image_man->hide();
        setSprite(image_man, image_man_after);
        engine::RectTransform& transform = image_man->transform();
        const engine::Vec2 at = transform.localPosition();
        transform.setLocalPosition({at.x + 0.5f * transform.size().x, at.y});
        image_man->show();
    }
    removeAfter(image_man, LEAVE_SECONDS);
    setToiletUsed();
}

void Stage4Action::onUseBananaToBoss(const std::string& tag) {
    const bool othersGone = isBananaToHira && isBananaToMan;
    feed(isBananaToBoss, tag);
    if (!othersGone) showBlocker();
    if (image_boss) image_boss->hide();
    if (image_boss_after) image_boss_after->show();
    removeAfter(image_boss_after, LEAVE_SECONDS);
    if (othersGone) {
        engine::startSequence(*this, onDoorOpen());
    } else {
        playSEAfter(SEConst::s_close, LEAVE_SECONDS);
        engine::startSequence(*this, doGameOver4());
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

// ---- the item reset ----

void Stage4Action::resetAllItems() {
    ResetItem1Pos();
    ResetItem2Pos();
    ResetItem3Pos();
    ResetItem4Pos();
}

// Once the exit is open, dragged items stay where they were let go.
void Stage4Action::putBackUnlessOpen(const engine::ObjectHandle& slot, engine::Vec2 startPosition) {
    if (!isKeyDropToDoor) putBack(slot, startPosition);
}

void Stage4Action::ResetItem1Pos() {
    putBackUnlessOpen(item1, item1Pos);
}

void Stage4Action::ResetItem2Pos() {
    putBackUnlessOpen(item2, item2Pos);
}

void Stage4Action::ResetItem3Pos() {
    putBackUnlessOpen(item3, item3Pos);
}

void Stage4Action::ResetItem4Pos() {
    putBackUnlessOpen(item4, item4Pos);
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
    if (image_boss_after2) image_boss_after2->show();
    co_await engine::wait(BOSS_BACK_TO_PANEL_SECONDS);
    playSE(SEConst::s_go1_4);
    showGameOverPanel(BOSS_BACK_END);
}

engine::Sequence Stage4Action::doGameOver3() {
    if (drinkPanel) drinkPanel->show();
    co_await engine::wait(DRINK_PICTURE_SECONDS);
    setSprite(drinkPanel, imageDrink2);
    co_await engine::wait(DRINK_PICTURE_SECONDS);
    setSprite(drinkPanel, imageDrink3);
    co_await engine::wait(DRINK_PICTURE_SECONDS);
    playSE(SEConst::s_go3_12);
    if (drinkPanel) drinkPanel->hide();
    showGameOverPanel(DRINK_END);
}

ENGINE_REGISTER_COMPONENT(Stage4Action)
