#include "stages/Stage12Action.h"

// ---- start-up ----

void Stage12Action::awake() {
    itemList.clear();
    // two items are held at most, so the third slot is never filled
    itemList.setSlots({item1, item2, item3});
    ensureStageManager();
    itemList.addKnownItem(Const::TAG_POSTER, itemPoster);
    itemList.addKnownItem(Const::TAG_BOOK, itemBook);
    itemList.addKnownItem(Const::TAG_WOMAN, itemWoman);
    itemList.addKnownItem(Const::TAG_MAN, itemMan);
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
}

// ---- taps ----

void Stage12Action::onTapPoster() {
    playSE(SEConst::s_poster);
    object_poster->hide();
    object_poster2->show();
}

void Stage12Action::onTapPoster2() {
    object_poster2->hide();
    beginItemGet(Const::POP_ITEM_ST12_POSTER, Const::TAG_POSTER);
}

void Stage12Action::onTapShelf() {
    toggleOpen(isShelfOpened, object_shelf, image_shelf_open, image_shelf_close, SEConst::s_open);
    object_book->setActive(isShelfOpened && !hasBook);
}

void Stage12Action::onTapBook() {
    hasBook = true;
    object_book->hide();
    beginItemGet(Const::POP_ITEM_ST12_ADULT_BOOK, Const::TAG_BOOK);
}

void Stage12Action::onTapKey() {
    object_key->hide();
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

void Stage12Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack();
}

void Stage12Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    stageClear(CLEAR_IMAGE, STAGE);
}

void Stage12Action::onTapBoss() {
    showBlocker();
    runSequence(doGameOver1());
}

// ---- the drop ----

void Stage12Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag == Const::TAG_POSTER && drop.target == "Image_woman")
        winOver(Const::TAG_POSTER, object_woman, Const::TAG_WOMAN, Const::POP_ITEM_ST12_WOMAN);
    else if (drop.tag == Const::TAG_BOOK && drop.target == "Image_man")
        winOver(Const::TAG_BOOK, object_man, Const::TAG_MAN, Const::POP_ITEM_ST12_MAN);
    if (drop.tag == Const::TAG_WOMAN && drop.target == "Image_ship")
        board(image_woman, Const::TAG_WOMAN, true);
    if (drop.tag == Const::TAG_MAN && drop.target == "Image_ship") board(image_man, Const::TAG_MAN, false);
    if (drop.tag == Const::TAG_KEY && drop.target == "Image_door") {
        playSE(SEConst::s_door_open);
        setSprite(object_door, image_door_open);
        itemList.deleteItem(Const::TAG_KEY);
        isKeyDropToDoor = true;
    }
}

void Stage12Action::winOver(std::string_view usedEntry, const engine::ObjectHandle& person,
                            std::string_view personEntry, std::string_view popItem) {
    itemList.putBack(0);
    itemList.putBack(1);
    itemList.deleteItem(usedEntry);
    person->hide();
    beginItemGet(popItem, personEntry);
}

void Stage12Action::board(const engine::Sprite& aboard, std::string_view entry, bool isWoman) {
    showBlocker();
    const engine::ObjectHandle& place = itemUseCount == 0 ? object_point1 : object_point2;
    setSprite(place, aboard);
    place->show();
    playSE(SEConst::s_set);
    itemList.deleteItem(entry);
    if (itemUseCount > 0) runSequence(isWoman ? doGameOver7() : showKey());
    ++itemUseCount;
    hideBlocker();
}

// ---- sequences ----

engine::Sequence Stage12Action::showKey() {
    co_await engine::wait(0.2);
    object_key->show();
    const engine::Vec2 from = object_key->transform().position();
    engine::tweenPosition(*object_key.get(), {from.x, object_key_target->transform().position().y},
                          KEY_FALL_SECONDS);
    playSE(SEConst::s_key_drop);
    object_key_target->hide();
}

engine::Sequence Stage12Action::doGameOver7() {
    co_await engine::wait(0.2);
    playSE(SEConst::s_booo);
    co_await engine::wait(0.4);
    gameOver(WRONG_ORDER_END, SEConst::s_go7);
}

engine::Sequence Stage12Action::doGameOver1() {
    co_await engine::wait(0.1);
    gameOver(BOSS_END, SEConst::s_go1_4);
}

ENGINE_REGISTER_COMPONENT(Stage12Action)
