#include "stages/Stage16Action.h"

namespace {
// The rolled-up poster springs up from this far below its place.
constexpr float POSTER_ROLL_DROP = 260.0f;
constexpr double POSTER_ROLL_SECONDS = 0.25;
} // namespace

// ---- start-up ----

void Stage16Action::awake() {
    itemList.setSlots({item1, item2, item3, item4});
    itemList.addKnownItem(Const::TAG_BOSS, itemBoss);
    itemList.addKnownItem(Const::TAG_ZURA, itemZura);
    itemList.addKnownItem(Const::TAG_WAKAME,
                          byLanguage(itemWakame, itemWakame_EN, itemWakame_KO, itemWakame_ZN));
    itemList.addKnownItem(Const::TAG_DRINK, itemDrink);
    ensureStageManager();
}

// ---- taps ----

void Stage16Action::onTapSink() {
    toggleCupboard(isSinkOpen, object_sink1, object_sink2, object_wakame, hasItem3);
}

void Stage16Action::onTapFreezerUp() {
    toggleCupboard(isFreezerUpOpen, object_freezerup1, object_freezerup2, object_zura, hasItem2);
}

void Stage16Action::onTapFreezerDown() {
    toggleCupboard(isFreezerDownOpen, object_freezerdown1, object_freezerdown2, object_drink, hasItem4);
}

void Stage16Action::onTapWakame() {
    takeItem(object_wakame, hasItem3, langTexts(language()).POP_ITEM_ST16_WAKAME, Const::TAG_WAKAME);
}

void Stage16Action::onTapZura() {
    takeItem(object_zura, hasItem2, Const::POP_ITEM_ST15_ZURA, Const::TAG_ZURA);
}

void Stage16Action::onTapDrink() {
    takeItem(object_drink, hasItem4, Const::POP_ITEM_DRINK, Const::TAG_DRINK);
}

void Stage16Action::onTapBoss() {
    // he is taken like an item, with a cry of his own, and never comes back
    object_boss->hide();
    beginItemGet(Const::POP_ITEM_BOSS, Const::TAG_BOSS, SEConst::s_boss);
}

void Stage16Action::onTapItemGetOk() {
    finishItemGet();
    if (tappedItem == Const::TAG_DRINK) runSequence(doGameOver3());
}

void Stage16Action::onTapDoor() {
    if (openDoorOnFirstTap(isDoorOpen, object_door, image_door_open)) return;
    stageClearAfter(0.1, CLEAR_IMAGE, STAGE);
}

// ---- the drop ----

void Stage16Action::ItemUseAction(const ItemDrop& drop) {
    if ((drop.tag == Const::TAG_BOSS || drop.tag == Const::TAG_ZURA) && drop.target == DROP_SPOT)
        onItemUseNG(drop.tag);
    if (drop.tag == Const::TAG_WAKAME && drop.target == DROP_SPOT) onItemWakameUse();
}

void Stage16Action::onItemUseNG(std::string_view tag) {
    showBlocker();
    playSE(SEConst::s_set);
    itemList.deleteItem(tag);
    putOnDropPoint(tag == Const::TAG_BOSS ? image_boss : image_zura);
    runSequence(doGameOver9());
}

void Stage16Action::onItemWakameUse() {
    playSE(SEConst::s_set);
    itemList.deleteItem(Const::TAG_WAKAME);
    putOnDropPoint(byLanguage(image_wakame, image_wakame_EN, image_wakame_KO, image_wakame_ZN));
    runSequence(doPoster());
}

// ---- helpers ----

void Stage16Action::toggleCupboard(bool& isOpen, const engine::ObjectHandle& shut,
                                   const engine::ObjectHandle& open, const engine::ObjectHandle& inside,
                                   bool taken) {
    playSE(SEConst::s_open);
    isOpen = !isOpen;
    shut->setActive(!isOpen);
    open->setActive(isOpen);
    inside->setActive(isOpen && !taken);
}

void Stage16Action::takeItem(const engine::ObjectHandle& sceneItem, bool& hasItem, std::string_view popItem,
                             std::string_view entry) {
    sceneItem->hide();
    hasItem = true;
    beginItemGet(popItem, entry);
}

void Stage16Action::putOnDropPoint(const engine::Sprite& picture) {
    setSprite(object_droppoint, picture);
    setColor(object_droppoint, engine::WHITE);
}

// ---- sequences ----

engine::Sequence Stage16Action::doPoster() {
    co_await engine::wait(0.5);
    playSE(SEConst::s_poster);
    object_poster1->hide();
    // the poster rolls itself up over the hatch
    object_poster2->transform().setLocalPosition(object_poster2->transform().localPosition() -
                                                 engine::Vec2{0.0f, POSTER_ROLL_DROP});
    object_poster2->show();
    moveBy(object_poster2, {0.0f, POSTER_ROLL_DROP}, POSTER_ROLL_SECONDS);
    object_door->show();
}

engine::Sequence Stage16Action::doGameOver9() {
    co_await engine::wait(0.3);
    playSE(SEConst::s_booo);
    co_await engine::wait(0.8);
    gameOver(SHELF_END, SEConst::s_go9);
}

engine::Sequence Stage16Action::doGameOver3() {
    const bool chinese = language() == TextLang::Chinese;
    drinkPanel->show();
    co_await engine::wait(1.0);
    setSprite(drinkPanel, chinese ? imageDrink_ZN2 : imageDrink2);
    co_await engine::wait(1.0);
    setSprite(drinkPanel, chinese ? imageDrink_ZN3 : imageDrink3);
    co_await engine::wait(1.0);
    playSE(SEConst::s_go3_12);
    drinkPanel->hide();
    showGameOverPanel(DRINK_END);
}

ENGINE_REGISTER_COMPONENT(Stage16Action)
