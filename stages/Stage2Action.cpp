#include "stages/Stage2Action.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "sound/SEConst.h"
#include "text/Const.h"

void Stage2Action::describe(engine::TypeBuilder<Stage2Action>& t) {
    describeCommon(t);
    t.field("GameOverOverlap", &StageAction::gameOverlap)
        .field("rod", &Stage2Action::rod)
        .field("useRod", &Stage2Action::useRod)
        .field("key", &Stage2Action::key)
        .field("dummyKey", &Stage2Action::dummyKey)
        .field("door", &Stage2Action::door)
        .field("anim1", &Stage2Action::anim1)
        .field("item1", &Stage2Action::item1)
        .field("item2", &Stage2Action::item2)
        .field("door_open", &Stage2Action::door_open);
    t.handler("onTapRod", &Stage2Action::onTapRod)
        .handler("onTapItemGetOK", &Stage2Action::onTapItemGetOK)
        .handler("onTapKey", &Stage2Action::onTapKey)
        .handler("onTapDoor", &Stage2Action::onTapDoor)
        .handler("onTapBoss", &Stage2Action::onTapBoss)
        .handler("ResetItem1Pos", &Stage2Action::ResetItem1Pos)
        .handler("ResetItem2Pos", &Stage2Action::ResetItem2Pos);
}

// ---- start-up ----

void Stage2Action::awake() {
    if (anim1) anim1->hide();
    item1Pos = saveStartAndHide(item1);
    item2Pos = saveStartAndHide(item2);
    findManagers();
    hideItemPop();
}

void Stage2Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage2Action::ResetItem1Pos});
    actions.AddCallback({*this, &Stage2Action::ResetItem2Pos});
    actions.AddAction({*this, &Stage2Action::onUseRod});
}

void Stage2Action::update() {
    if (!anim1 || !anim1->activeInHierarchy()) return;
    if (auto* image = anim1->getComponent<engine::Image>()) image->setNativeSize();
}

// ---- taps ----

void Stage2Action::onTapRod() {
    beginItemGet(Const::POP_ITEM_ROD);
    hasItemRod = true;
}

void Stage2Action::onTapItemGetOK() {
    closeItemPop();
    // the key, once fished down, is what the pop-up showed; else it was the rod
    if (hasItemRod) {
        if (hasItemKey) {
            if (key) key->hide();
            if (dummyKey) dummyKey->hide();
            if (item2) item2->show();
        } else {
            if (rod) rod->hide();
            if (item1) item1->show();
        }
    }
    hideBlocker();
}

void Stage2Action::onTapKey() {
    showBlocker();
    if (anim1) anim1->show();
    engine::startSequence(*this, WaitGameOver());
}

void Stage2Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    runClear(CLEAR_IMAGE, STAGE);
}

void Stage2Action::onTapBoss() {
    runGameOver(BOSS_END, SEConst::s_go1_4);
}

// ---- the drop ----

void Stage2Action::onUseRod(const std::string& self, const std::string& target, const std::string&,
                            const std::string&) {
    if (self == "item_rod" && target == "Image_key") {
        engine::startSequence(*this, useRodAction());
    } else if (self == "item_key" && target == "Image_door") {
        isKeyDropToDoor = true;
        onItem2Use();
    }
}

void Stage2Action::onItem2Use() {
    playSE(SEConst::s_door_open);
    if (item2) item2->hide();
    setSprite(door, door_open);
}

void Stage2Action::ResetItem1Pos() {
    putBack(item1, item1Pos);
}

void Stage2Action::ResetItem2Pos() {
    putBack(item2, item2Pos);
}

// ---- sequences ----

engine::Sequence Stage2Action::useRodAction() {
    showBlocker();
    playSE(SEConst::s_rod);
    if (useRod) useRod->show();
    co_await engine::wait(ROD_USE_SECONDS);
    if (useRod) useRod->hide();
    playSE(SEConst::s_get);
    hasItemKey = true;
    // the blocker stays until the pop-up's OK
    if (itemManager) itemManager->getItemPopup(Const::POP_ITEM_KEY);
}

engine::Sequence Stage2Action::WaitGameOver() {
    co_await engine::wait(FALL_SECONDS);
    playSE(SEConst::s_ani1);
    co_await engine::wait(FALL_TO_PANEL_SECONDS);
    showGameOverPanel(FALL_END);
    playSE(SEConst::s_go2);
}

ENGINE_REGISTER_COMPONENT(Stage2Action)
