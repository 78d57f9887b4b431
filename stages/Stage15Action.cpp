#include "stages/Stage15Action.h"

namespace {
constexpr std::string_view TAG_TERUTERU1 = "item/teruteru1";
constexpr std::string_view TAG_TERUTERU2 = "item/teruteru2";
constexpr std::string_view TAG_TERUTERU3 = "item/teruteru3";
} // namespace

// ---- start-up ----

void Stage15Action::awake() {
    itemList.clear();
    itemList.setSlots({item1, item2, item3, item4, item5});
    ensureStageManager();
    itemList.addKnownItem(Const::TAG_HAMMER, itemHammer);
    itemList.addKnownItem(Const::TAG_KEY, itemKey);
    for (std::string_view doll : {TAG_TERUTERU1, TAG_TERUTERU2, TAG_TERUTERU3})
        itemList.addKnownItem(doll, itemTeruTeru);
}

void Stage15Action::update() {
    runSequence(checkZure());
}

// ---- taps ----

void Stage15Action::onTapShelf() {
    toggleOpen(isShelfOpen, object_shelf, image_shelf_open, image_shelf_close, SEConst::s_open);
    object_hammer->setActive(isShelfOpen && !hasHammer);
}

void Stage15Action::onTapHammer() {
    object_hammer->hide();
    hasHammer = true;
    beginItemGet(Const::POP_ITEM_HUMMER, Const::TAG_HAMMER);
}

void Stage15Action::onTapItem1() {
    hasLastTeru = true;
    getDoll(object_teru1, TAG_TERUTERU1);
}

void Stage15Action::onTapItem2() {
    getDoll(object_teru2, TAG_TERUTERU2);
}

void Stage15Action::onTapItem3() {
    getDoll(object_teru3, TAG_TERUTERU3);
}

void Stage15Action::getDoll(const engine::ObjectHandle& doll, std::string_view entry) {
    doll->hide();
    beginItemGet(Const::POP_ITEM_ST15_TERUTERU, entry);
}

void Stage15Action::onTapKey() {
    object_key->hide();
    hasKey = true;
    beginItemGet(Const::POP_ITEM_KEY, Const::TAG_KEY);
}

void Stage15Action::onTapItemGetOk() {
    finishItemGet();
    itemList.putBack();
}

void Stage15Action::onTapWindow() {
    playSE(SEConst::s_open);
    if (isWindowOpened) {
        setSprite(object_window, image_win_close);
        object_teru1->hide();
        isWindowOpened = false;
    } else {
        changeWindowImage();
        isWindowOpened = true;
    }
}

void Stage15Action::onTapTeru1() {
    onTapTeru(0);
}

void Stage15Action::onTapTeru2() {
    onTapTeru(1);
}

void Stage15Action::onTapTeru3() {
    onTapTeru(2);
}

void Stage15Action::onTapTeru(int doll) {
    playSE(SEConst::s_set);
    bool& upsideDown = isUpsideDown(doll);
    upsideDown = !upsideDown;
    setSprite(hanged(doll), upsideDown ? image_teru_upsidedown : image_teru_normal);
    upsidedownCount += upsideDown ? 1 : -1;
    if (isWindowOpened) changeWindowImage();
    runSequence(checkBGM());
}

void Stage15Action::onTapBoss() {
    showBlocker();
    runSequence(doGameOver1());
}

void Stage15Action::onTapDoor() {
    if (!isKeyDropToDoor) return lockedDoor();
    runSequence(doClear());
}

// ---- the drop: every row is tried ----

void Stage15Action::ItemUseAction(const ItemDrop& drop) {
    if (drop.tag.find(Const::TAG_TERUTERU) != std::string::npos && drop.target == "Image_monohoshi")
        onUseTeru(drop.tag);
    if (drop.tag == Const::TAG_KEY && drop.target == "Image_door") {
        playSE(SEConst::s_door_open);
        setSprite(object_door, image_door_open);
        itemList.deleteItem(Const::TAG_KEY);
        isKeyDropToDoor = true;
    }
    if (drop.tag == Const::TAG_HAMMER && drop.target == "Image_crack") onUseHammer();
}

void Stage15Action::onUseTeru(std::string_view entry) {
    if (hangedCount < DOLLS) {
        playSE(SEConst::s_set);
        hanged(hangedCount)->show();
    }
    ++hangedCount;
    itemList.deleteItem(entry);
}

// The hammer stays in its slot: the wall breaks once.
void Stage15Action::onUseHammer() {
    if (isCrackBroken) return;
    isCrackBroken = true;
    playSE(SEConst::s_hummer);
    setSpriteAtOwnSize(objcet_crack, image_cracked2);
    object_teru3->show();
}

// ---- the weather ----

void Stage15Action::changeWindowImage() {
    switch (upsidedownCount) {
    case 0:
        setSprite(object_window, image_win_open_sky);
        break;
    case 1:
        setSprite(object_window, image_win_open_cloudy);
        break;
    case 2:
        setSprite(object_window, image_win_open_rainy);
        // the rain brings the third doll, unless it was taken or all three hang already
        if (!hasLastTeru && hangedCount <= 2) object_teru1->show();
        break;
    case 3:
        setSprite(object_window, image_win_open_thunder);
        if (isOnPage(WINDOW_PAGE)) runSequence(moveZura());
        break;
    default:
        break;
    }
}

const engine::ObjectHandle& Stage15Action::hanged(int doll) const {
    return doll == 0 ? object_hanged1 : doll == 1 ? object_hanged2 : object_hanged3;
}

bool& Stage15Action::isUpsideDown(int doll) {
    return doll == 0 ? isUpsideDown1 : doll == 1 ? isUpsideDown2 : isUpsideDown3;
}

// ---- sequences ----

// The weather's sound follows the dolls, window open or not.
engine::Sequence Stage15Action::checkBGM() {
    co_await engine::wait(0.1);
    if (upsidedownCount == 2)
        playLoopSE(SEConst::s_rain);
    else if (upsidedownCount == 3)
        playLoopSE(SEConst::s_thunder);
    else
        stopLoopSE();
}

// Thunder made while another page shows takes effect once page 0 shows again.
engine::Sequence Stage15Action::checkZure() {
    co_await engine::endOfFrame();
    if (upsidedownCount == DOLLS && !hasKey && isWindowOpened && isOnPage(WINDOW_PAGE))
        runSequence(moveZura());
}

engine::Sequence Stage15Action::moveZura() {
    if (isMovedZure) co_return;
    isMovedZure = true;
    co_await engine::wait(0.2);
    engine::tweenPosition(*object_zura1.get(), object_zura2->transform().position(), 0.5, [this] {
        object_zura1->hide();
        object_zura2->show();
        if (!hasKey) object_key->show();
    });
}

engine::Sequence Stage15Action::doGameOver1() {
    stopLoopSE();
    playMusic(SEConst::BGM1);
    co_await engine::wait(0.1);
    gameOver(BOSS_END, SEConst::s_go1_4);
}

engine::Sequence Stage15Action::doClear() {
    stopLoopSE();
    playMusic(SEConst::BGM1);
    co_await engine::wait(0.1);
    stageClear(CLEAR_IMAGE, STAGE);
}

ENGINE_REGISTER_COMPONENT(Stage15Action)
