#include "stages/Stage5Action.h"

#include "engine/Engine.h"
#include "sound/SEConst.h"
#include "text/Const.h"

void Stage5Action::describe(engine::TypeBuilder<Stage5Action>& t) {
    describeCommon(t);
    t.field("image_boss", &Stage5Action::image_boss)
        .field("image_boss_after", &Stage5Action::image_boss_after)
        .field("keyOfBoss", &Stage5Action::keyOfBoss)
        .field("picture_B", &Stage5Action::picture_B)
        .field("wallFrame_B", &Stage5Action::wallFrame_B)
        .field("wall", &Stage5Action::wall)
        .field("useRodImage", &Stage5Action::useRodImage)
        .field("door", &Stage5Action::door)
        .field("item1", &Stage5Action::item1)
        .field("item2", &Stage5Action::item2)
        .field("item3", &Stage5Action::item3)
        .field("image_boss_afterNG", &Stage5Action::image_boss_afterNG)
        .field("image_pic_onWall", &Stage5Action::image_pic_onWall)
        .field("door_open", &Stage5Action::door_open)
        .field("itemRod", &Stage5Action::itemRod)
        .field("itemPicture", &Stage5Action::itemPicture)
        .field("itemKey", &Stage5Action::itemKey);
    t.handler("onTapPicture", &Stage5Action::onTapPicture)
        .handler("onTapRod", &Stage5Action::onTapRod)
        .handler("onTapItemGetOk", &Stage5Action::onTapItemGetOk)
        .handler("onTapDoor", &Stage5Action::onTapDoor)
        .handler("onTapBoss", &Stage5Action::onTapBoss)
        .handler("onTapBoss2", &Stage5Action::onTapBoss2)
        .handler("onDoorOpen", &Stage5Action::onDoorOpen)
        .handler("ResetItem1Pos", &Stage5Action::ResetItem1Pos)
        .handler("ResetItem2Pos", &Stage5Action::ResetItem2Pos)
        .handler("ResetItem3Pos", &Stage5Action::ResetItem3Pos);
}

// ---- start-up ----

void Stage5Action::awake() {
    itemList.clear();
    item1Pos = saveStartAndHide(item1);
    item2Pos = saveStartAndHide(item2);
    item3Pos = saveStartAndHide(item3);
    // the door is drawn over its neighbours
    if (door) door->setAsLastSibling();
    findManagers();
    ensureStageManager();
    itemList.setSlots({item1, item2, item3});
    itemList.addKnownItem(std::string(ITEM_ROD), itemRod);
    itemList.addKnownItem(std::string(ITEM_PICTURE), itemPicture);
    itemList.addKnownItem(std::string(ITEM_KEY), itemKey);
}

void Stage5Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage5Action::ResetItem1Pos});
    actions.AddCallback({*this, &Stage5Action::ResetItem2Pos});
    actions.AddCallback({*this, &Stage5Action::ResetItem3Pos});
    actions.AddAction({*this, &Stage5Action::ItemUseAction});
}

// ---- taps ----

void Stage5Action::onTapPicture() {
    tappedItem = ITEM_PICTURE;
    if (picture_B) picture_B->hide();
    if (wallFrame_B) wallFrame_B->show();
    beginItemGet(Const::POP_ITEM_PICTURE);
}

void Stage5Action::onTapRod() {
    tappedItem = ITEM_ROD;
    beginItemGet(Const::POP_ITEM_ROD);
}

void Stage5Action::onTapItemGetOk() {
    closeItemPop();
    itemList.addItem(tappedItem);
    hideBlocker();
}

void Stage5Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    runClear(CLEAR_IMAGE, STAGE);
}

void Stage5Action::onTapBoss() {
    runGameOver(BOSS_END, SEConst::s_go1_4);
}

void Stage5Action::onTapBoss2() {
    showBlocker();
    setSprite(image_boss_after, image_boss_afterNG);
    playSE(SEConst::s_exclam);
    engine::startSequence(*this, doGameOver());
}

void Stage5Action::onDoorOpen() {
    playSE(SEConst::s_door_open);
    setSprite(door, door_open);
    isKeyDropToDoor = true;
}

// ---- the drop ----

void Stage5Action::ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                                 const std::string&) {
    if (tag == ITEM_ROD && target == "Image_boss2")
        engine::startSequence(*this, onUseRod());
    else if (tag == ITEM_PICTURE && target == "Image_frame")
        onUsePicture();
    else if (tag == ITEM_PICTURE && target == "Image_frame_B" && self != "Image_pic_B")
        onUsePictureSceneB();
    if (tag == ITEM_KEY && target == "Image_door") onUseKey();
}

// Hung near the boss, the picture gets him up from his desk.
void Stage5Action::onUsePicture() {
    showBlocker();
    playSE(SEConst::s_set);
    itemList.deleteItem(ITEM_PICTURE);
    setSprite(wall, image_pic_onWall);
    moveBoss();
    resetAllItems();
}

void Stage5Action::moveBoss() {
    if (image_boss) image_boss->hide();
    if (image_boss_after) image_boss_after->show();
    moveByOwnHeight(image_boss_after, 1.0f, BOSS_RISE_SECONDS);
    // control comes back at once, not after the rise
    hideBlocker();
}

// Back on wall B: the picture can be taken again.
void Stage5Action::onUsePictureSceneB() {
    playSE(SEConst::s_set);
    itemList.deleteItem(ITEM_PICTURE);
    if (wallFrame_B) wallFrame_B->hide();
    if (picture_B) picture_B->show();
    resetAllItems();
}

void Stage5Action::onUseKey() {
    playSE(SEConst::s_door_open);
    itemList.deleteItem(ITEM_KEY);
    setSprite(door, door_open);
    isKeyDropToDoor = true;
}

// ---- the item reset ----

void Stage5Action::resetAllItems() {
    ResetItem1Pos();
    ResetItem2Pos();
    ResetItem3Pos();
}

void Stage5Action::ResetItem1Pos() {
    putBack(item1, item1Pos);
}

// Once the door is open, the second and third slots stay where they were let go; the first does not.
void Stage5Action::ResetItem2Pos() {
    if (!isKeyDropToDoor) putBack(item2, item2Pos);
}

void Stage5Action::ResetItem3Pos() {
    if (!isKeyDropToDoor) putBack(item3, item3Pos);
}

// ---- sequences ----

engine::Sequence Stage5Action::onUseRod() {
    if (isUseRod || isKeyDropToDoor) co_return;
    showBlocker();
    isUseRod = true;
    playSE(SEConst::s_rod);
    if (useRodImage) useRodImage->show();
    co_await engine::wait(ROD_USE_SECONDS);
    if (useRodImage) useRodImage->hide();
    if (keyOfBoss) keyOfBoss->hide();
    playSE(SEConst::s_get);
    tappedItem = ITEM_KEY;
    // the blocker stays until the pop-up's OK
    if (itemManager) itemManager->getItemPopup(Const::POP_ITEM_KEY);
}

engine::Sequence Stage5Action::doGameOver() {
    co_await engine::wait(NOTICED_TO_PANEL_SECONDS);
    playSE(SEConst::s_go1_4);
    showGameOverPanel(BOSS_END);
}

ENGINE_REGISTER_COMPONENT(Stage5Action)
