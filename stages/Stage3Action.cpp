#include "stages/Stage3Action.h"

#include "engine/Engine.h"
#include "sound/SEConst.h"
#include "text/Const.h"

void Stage3Action::describe(engine::TypeBuilder<Stage3Action>& t) {
    describeCommon(t);
    t.field("shelf", &Stage3Action::shelf)
        .field("pod", &Stage3Action::pod)
        .field("key", &Stage3Action::key)
        .field("Object_sasa", &Stage3Action::Object_sasa)
        .field("door", &Stage3Action::door)
        .field("item", &Stage3Action::item)
        .field("shelf_open", &Stage3Action::shelf_open)
        .field("shelf_close", &Stage3Action::shelf_close)
        .field("Image_sasa_after", &Stage3Action::Image_sasa_after)
        .field("door_open", &Stage3Action::door_open);
    t.handler("onTapShelf", &Stage3Action::onTapShelf)
        .handler("onTapPot", &Stage3Action::onTapPot)
        .handler("resetPot", &Stage3Action::resetPot)
        .handler("onTapTree", &Stage3Action::onTapTree)
        .handler("onTapKey", &Stage3Action::onTapKey)
        .handler("onTapItemGetOk", &Stage3Action::onTapItemGetOk)
        .handler("onTapDoor", &Stage3Action::onTapDoor)
        .handler("ResetItemPos", &Stage3Action::ResetItemPos);
}

// ---- start-up ----

void Stage3Action::awake() {
    itemPos = saveStartAndHide(item);
    // the door is drawn over its neighbours
    if (door) door->setAsLastSibling();
    findManagers();
    hideItemPop();
    ensureStageManager();
}

void Stage3Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage3Action::ResetItemPos});
    actions.AddAction({*this, &Stage3Action::ItemUseAction});
}

// ---- taps ----

void Stage3Action::onTapShelf() {
    playSE(SEConst::s_open);
    if (isOpendShelf) {
        isOpendShelf = false;
        setSprite(shelf, shelf_close);
        return;
    }
    isOpendShelf = true;
    setSprite(shelf, shelf_open);
    showBlocker();
    engine::startSequence(*this, doGameOver());
}

void Stage3Action::onTapPot() {
    // while lifted the pot takes no taps
    if (isOpenedPod) return;
    playSE(SEConst::s_set);
    isOpenedPod = true;
    podPosY = moveByOwnHeight(pod, 1.0f, POT_MOVE_SECONDS, [this] {
        engine::delayCall(*this, POT_LIFTED_SECONDS, [this] { resetPot(); });
    });
}

void Stage3Action::resetPot() {
    isOpenedPod = false;
    podPosY = moveByOwnHeight(pod, -1.0f, POT_MOVE_SECONDS);
}

void Stage3Action::onTapTree() {
    if (isTappedTree) return;
    isTappedTree = true;
    playSE(SEConst::s_set);
    setSprite(Object_sasa, Image_sasa_after);
    if (key) key->show();
}

void Stage3Action::onTapKey() {
    beginItemGet(Const::POP_ITEM_KEY);
    if (key) key->hide();
}

void Stage3Action::onTapItemGetOk() {
    finishItemGet(key, item);
}

void Stage3Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    runClear(CLEAR_IMAGE, STAGE);
}

// ---- the drop ----

void Stage3Action::ItemUseAction(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {
    isKeyDropToDoor = true;
    onItemUse();
}

void Stage3Action::onItemUse() {
    playSE(SEConst::s_door_open);
    if (item) item->hide();
    setSprite(door, door_open);
}

void Stage3Action::ResetItemPos() {
    if (isKeyDropToDoor)
        putOnto(item, door);
    else
        putBack(item, itemPos);
}

// ---- sequences ----

engine::Sequence Stage3Action::doGameOver() {
    co_await engine::wait(SHELF_TO_PANEL_SECONDS);
    playSE(SEConst::s_go1_4);
    showGameOverPanel(SHELF_END);
}

ENGINE_REGISTER_COMPONENT(Stage3Action)
