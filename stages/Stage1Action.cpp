#include "stages/Stage1Action.h"

#include "engine/Engine.h"
#include "screens/MenuManager.h"
#include "sound/SEConst.h"
#include "text/Const.h"

void Stage1Action::describe(engine::TypeBuilder<Stage1Action>& t) {
    describeCommon(t);
    t.field("shelf", &Stage1Action::shelf)
        .field("pod", &Stage1Action::pod)
        .field("key", &Stage1Action::key)
        .field("door", &Stage1Action::door)
        .field("item", &Stage1Action::item)
        .field("shelf_open", &Stage1Action::shelf_open)
        .field("shelf_close", &Stage1Action::shelf_close)
        .field("door_open", &Stage1Action::door_open);
    t.handler("onTapShelf", &Stage1Action::onTapShelf)
        .handler("onTapPot", &Stage1Action::onTapPot)
        .handler("checkPod", &Stage1Action::checkPod)
        .handler("onTapKey", &Stage1Action::onTapKey)
        .handler("onTapItemGetOk", &Stage1Action::onTapItemGetOk)
        .handler("onTapDoor", &Stage1Action::onTapDoor)
        .handler("onTapBoss", &Stage1Action::onTapBoss)
        .handler("ResetItemPos", &Stage1Action::ResetItemPos);
}

// ---- start-up ----

void Stage1Action::awake() {
    itemPos = saveStartAndHide(item);
    // the door is drawn over its neighbours
    if (door) door->setAsLastSibling();
    findManagers();
    hideItemPop();
    if (key) key->hide();
    findSnapScroll();
}

void Stage1Action::registerHandlers(ActionManager& actions) {
    actions.AddCallback({*this, &Stage1Action::ResetItemPos});
    actions.AddAction({*this, &Stage1Action::ItemUseAction});
}

void Stage1Action::start() {
    engine::KeyValueStore& store = engine::Engine::current().store();
    if (store.getInt(Const::KEY_SHOW_HOWTO, 0) != 0) return;
    if (engine::GameObject* button = engine::Engine::current().scenes().find(MenuManager::MENU_BUTTON))
        if (auto* menu = button->getComponent<MenuManager>()) menu->onTapHowTo();
    store.setInt(Const::KEY_SHOW_HOWTO, 1);
}

// ---- taps ----

void Stage1Action::onTapShelf() {
    playSE(SEConst::s_open);
    isOpendShelf = !isOpendShelf;
    setSprite(shelf, isOpendShelf ? shelf_open : shelf_close);
}

void Stage1Action::onTapPot() {
    // the pot answers only once the view rests on its page
    if (!isOnPage(POT_PAGE) || !isAtRightEnd()) return;
    playSE(SEConst::s_set);
    if (isOpenedPod) {
        isOpenedPod = false;
        if (key) key->hide();
        movePod(-1.0f, POT_MOVE_SECONDS);
    } else {
        isOpenedPod = true;
        if (key && !hasKey) key->show();
        movePod(1.0f, POT_MOVE_SECONDS);
    }
}

void Stage1Action::checkPod() {
    if (!isOpenedPod || isOnPage(POT_PAGE)) return;
    isOpenedPod = false;
    if (key) key->hide();
    movePod(-1.0f, 0.0);
}

void Stage1Action::onTapKey() {
    hasKey = true;
    beginItemGet(Const::POP_ITEM_KEY);
}

void Stage1Action::onTapItemGetOk() {
    closeItemPop();
    if (key) key->hide();
    // the pot goes back over the empty spot
    onTapPot();
    if (item) item->show();
    hideBlocker();
}

void Stage1Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    runClear(CLEAR_IMAGE, STAGE);
}

void Stage1Action::onTapBoss() {
    runGameOver(BOSS_END, SEConst::s_go1_4);
}

// ---- the drop ----

void Stage1Action::ItemUseAction(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {
    isKeyDropToDoor = true;
    onItemUse();
}

void Stage1Action::onItemUse() {
    playSE(SEConst::s_door_open);
    if (item) item->hide();
    setSprite(door, door_open);
}

void Stage1Action::ResetItemPos() {
    if (isKeyDropToDoor)
        putOnto(item, door);
    else
        putBack(item, itemPos);
}

// ---- moves ----

void Stage1Action::movePod(float direction, double seconds) {
    podPosY = moveByOwnHeight(pod, direction, seconds);
}

ENGINE_REGISTER_COMPONENT(Stage1Action)
