#include "stages/Stage21Action.h"

namespace {

// The watched items' colour: white, with the opacity the fade has reached.
void setOpacity(const engine::ObjectHandle& item, float alpha) {
    if (auto* image = item->getComponent<engine::Image>()) image->setColor(engine::WHITE.withAlpha(alpha));
}

void setTappable(const engine::ObjectHandle& item, bool tappable) {
    if (auto* image = item->getComponent<engine::Image>()) image->raycastTarget = tappable;
}

} // namespace

// ---- start-up ----

void Stage21Action::awake() {
    itemList.setSlots({item1, item2});
    itemList.addKnownItem(Const::TAG_ROPE, itemRope);
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
    ensureStageManager();
}

// ---- the watching timer ----

void Stage21Action::update() {
    if (!isOnPage(WATCH_PAGE) || menuPanel->activeInHierarchy()) return resetWatch();
    waitScene3Count += static_cast<float>(frameSeconds());
    if (waitScene3Count >= KEY_AFTER_SECONDS && !hasKey && !isStartedActiveKey)
        fadeIn(isStartedActiveKey, object_key);
    if (waitScene3Count >= ROPE_AFTER_SECONDS && !hasRope && !isStartedActiveRope)
        fadeIn(isStartedActiveRope, object_rope);
    for (const float due : {KEY_AFTER_SECONDS, ROPE_AFTER_SECONDS})
        if (waitScene3Count < due) engine::Engine::current().wakeWithin(due - waitScene3Count);
}

void Stage21Action::resetWatch() {
    waitScene3Count = 0.0f;
    for (engine::TweenHandle& fade : actionID)
        cancelTween(fade);
    actionID.clear(); // cancelled fades are done with; the list never outgrows one visit
    isStartedActiveKey = false;
    isStartedActiveRope = false;
    for (const engine::ObjectHandle* item : {&object_key, &object_rope}) {
        setOpacity(*item, 0.0f);
        setTappable(*item, false);
    }
}

void Stage21Action::fadeIn(bool& isStarted, const engine::ObjectHandle& item) {
    isStarted = true;
    actionID.push_back(engine::tweenValue(
        *this, 0.0f, 1.0f, FADE_IN_SECONDS, [item](float alpha) { setOpacity(item, alpha); },
        [item] { setTappable(item, true); }));
}

// ---- taps ----

void Stage21Action::onTapKey() {
    hasKey = true;
    object_key->hide();
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

void Stage21Action::onTapRope() {
    hasRope = true;
    object_rope->hide();
    beginItemGet(Const::POP_ITEM_ST18_ROPE, Const::TAG_ROPE);
}

void Stage21Action::onTapItemGetOk() {
    closeItemPop();
    itemList.addItem(tappedItem);
    itemList.putBack(0);
    hideBlocker();
}

void Stage21Action::onTapWindow() {
    toggleOpen(isWindowOpened, object_window, image_window_open, image_window_close, SEConst::s_open);
}

void Stage21Action::onTapDoor() {
    // it never opens by a tap, key or not
    lockedDoor();
}

// ---- the drops ----

void Stage21Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_ROPE && drop.target == "Image_window") onItemUseRope();
    if (drop.tag == Const::TAG_KEY && drop.target == "Image_door") onItemUseKey();
}

void Stage21Action::onItemUseRope() {
    if (!isWindowOpened) return;
    showBlocker();
    playSE(SEConst::s_rod);
    itemList.deleteItem(Const::TAG_ROPE);
    stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
}

void Stage21Action::onItemUseKey() {
    showBlocker();
    playSE(SEConst::s_door_open);
    itemList.deleteItem(Const::TAG_KEY);
    runSequence(doGameOver1());
}

// ---- sequences ----

engine::Sequence Stage21Action::doGameOver1() {
    co_await engine::wait(0.2);
    playSE(SEConst::s_exclam);
    setSprite(object_door, image_door_open);
    co_await engine::wait(1.0);
    gameOver(DOOR_END, SEConst::s_go1_4);
}

ENGINE_REGISTER_COMPONENT(Stage21Action)
