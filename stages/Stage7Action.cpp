#include "stages/Stage7Action.h"

#include "engine/Engine.h"
#include "sound/SEConst.h"
#include "stages/StageActionMotion.h"
#include "text/Const.h"

void Stage7Action::describe(engine::TypeBuilder<Stage7Action>& t) {
    describeCommon(t);
    t.field("object_locker1", &Stage7Action::object_locker1)
        .field("object_locker2", &Stage7Action::object_locker2)
        .field("object_locker3", &Stage7Action::object_locker3)
        .field("poster_click_point", &Stage7Action::poster_click_point)
        .field("image_powder", &Stage7Action::image_powder)
        .field("image_key", &Stage7Action::image_key)
        .field("door", &Stage7Action::door)
        .field("item1", &Stage7Action::item1)
        .field("item2", &Stage7Action::item2)
        .field("image_locker1_open", &Stage7Action::image_locker1_open)
        .field("image_locker2_open", &Stage7Action::image_locker2_open)
        .field("image_locker3_open", &Stage7Action::image_locker3_open)
        .field("image_locker3_poster", &Stage7Action::image_locker3_poster)
        .field("image_door_open", &Stage7Action::image_door_open)
        .field("itemGun", &Stage7Action::itemGun)
        .field("itemKey", &Stage7Action::itemKey);
    t.handler("onOpenLocker1", &Stage7Action::onOpenLocker1)
        .handler("onOpenLocker2", &Stage7Action::onOpenLocker2)
        .handler("onOpenLocker3", &Stage7Action::onOpenLocker3)
        .handler("onTapPoster", &Stage7Action::onTapPoster)
        .handler("onTapKey", &Stage7Action::onTapKey)
        .handler("onTapPowder", &Stage7Action::onTapPowder)
        .handler("onTapItemGetOk", &Stage7Action::onTapItemGetOk)
        .handler("onTapDoor", &Stage7Action::onTapDoor)
        .handler("onTapBoss", &Stage7Action::onTapBoss)
        .handler("ResetItem1Pos", &Stage7Action::ResetItem1Pos)
        .handler("ResetItem2Pos", &Stage7Action::ResetItem2Pos);
}

// ---- start-up ----

void Stage7Action::awake() {
    itemList.clear();
    item1Pos = saveStartAndHide(item1);
    item2Pos = saveStartAndHide(item2);
    findManagers();
    ensureStageManager();
    itemList.setSlots({item1, item2});
    itemList.addKnownItem(std::string(Const::TAG_GUN), itemGun);
    itemList.addKnownItem(std::string(Const::TAG_KEY), itemKey);
}

void Stage7Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage7Action::ResetItem1Pos});
    actions.AddCallback({*this, &Stage7Action::ResetItem2Pos});
    actions.AddAction({*this, &Stage7Action::ItemUseAction});
}

// ---- taps ----

void Stage7Action::onOpenLocker1() {
    showBlocker();
    playSE(SEConst::s_locker);
    setSpriteWithSpring(object_locker1, image_locker1_open);
    engine::startSequence(*this, doGameOver());
}

void Stage7Action::onOpenLocker2() {
    if (isOpenedLocker2) return;
    playSE(SEConst::s_locker);
    setSpriteWithSpring(object_locker2, image_locker2_open);
    isOpenedLocker2 = true;
}

void Stage7Action::onOpenLocker3() {
    if (isOpenedLocker3) return;
    playSE(SEConst::s_locker);
    setSpriteWithSpring(object_locker3, image_locker3_open);
    isOpenedLocker3 = true;
    if (image_powder) image_powder->show();
    if (poster_click_point) poster_click_point->show();
}

void Stage7Action::onTapPoster() {
    if (isPosterClicked) return;
    playSE(SEConst::s_poster);
    isPosterClicked = true;
    setSpriteWithSpring(object_locker3, image_locker3_poster);
    if (image_key) image_key->show();
    if (poster_click_point) poster_click_point->hide();
}

void Stage7Action::onTapKey() {
    if (image_key) image_key->hide();
    tappedItem = Const::TAG_KEY;
    beginItemGet(Const::POP_ITEM_KEY);
}

void Stage7Action::onTapPowder() {
    // the gun stays in the locker
    tappedItem = Const::TAG_GUN;
    beginItemGet(Const::POP_ITEM_GUN);
}

void Stage7Action::onTapItemGetOk() {
    closeItemPop();
    itemList.addItem(tappedItem);
    if (tappedItem == Const::TAG_GUN) engine::startSequence(*this, doGameOver5());
    hideBlocker();
}

void Stage7Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    runClear(CLEAR_IMAGE, STAGE);
}

void Stage7Action::onTapBoss() {
    playSE(SEConst::s_go1_4);
    showGameOverPanel(BOSS_END);
}

// ---- the drop ----

void Stage7Action::ItemUseAction(const std::string&, const std::string& target, const std::string& tag,
                                 const std::string&) {
    if (tag != Const::TAG_KEY || target != "Image_door") return;
    isKeyDropToDoor = true;
    onItemUse();
}

void Stage7Action::onItemUse() {
    playSE(SEConst::s_door_open);
    itemList.deleteItem(Const::TAG_KEY);
    setSpriteWithSpring(door, image_door_open);
}

void Stage7Action::ResetItem1Pos() {
    if (!isKeyDropToDoor) putBack(item1, item1Pos);
}

void Stage7Action::ResetItem2Pos() {
    if (!isKeyDropToDoor) putBack(item2, item2Pos);
}

// ---- sequences ----

engine::Sequence Stage7Action::doGameOver() {
    co_await engine::wait(1.0);
    playSE(SEConst::s_go1_4);
    showGameOverPanel(BOSS_END);
}

engine::Sequence Stage7Action::doGameOver5() {
    co_await engine::wait(0.5);
    playSE(SEConst::s_go5);
    showGameOverPanel(GUN_END);
}

ENGINE_REGISTER_COMPONENT(Stage7Action)
