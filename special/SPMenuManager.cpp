#include "special/SPMenuManager.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "sound/SEConst.h"
#include "sound/SoundControl.h"
#include "text/LocalizeUtil.h"

namespace {

void playOK() {
    if (auto* sound = SoundControl::Instance()) sound->playSE(SEConst::s_SP_OK);
}

void setShown(const engine::ObjectHandle& object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

void SPMenuManager::awake() {
    if (hintManager) return;
    if (engine::GameObject* manager = engine::Engine::current().scenes().find("Manager"))
        hintManager = manager->getComponent<HintManager>();
}

void SPMenuManager::onEnable() {
    if (HintManager::isShowedHintSp()) setHintImage2();
}

// ---- opening and moving ----

void SPMenuManager::setStartUpImage() {
    setSoundImage();
    setHintImage(HintManager::isShowedHintSp());
    showCursor();
}

void SPMenuManager::onTapUpKey() {
    playOK();
    setMenuPos(_menuPos - 1);
    showCursor();
}

void SPMenuManager::onTapDownKey() {
    playOK();
    setMenuPos(_menuPos + 1);
    showCursor();
}

void SPMenuManager::onTapOK() {
    switch (_menuPos) {
    case MENU_HINT:
        onTapHint();
        break;
    case MENU_RETRY:
        onTapRetry();
        break;
    case MENU_SOUND:
        onTapSoundConfig();
        break;
    }
}

void SPMenuManager::onTapCancel() {
    hideSPMenu();
}

void SPMenuManager::onTapStart() {
    playOK();
    setStartUpImage();
    setMenuPos(MENU_HINT);
    hideSPMenu();
}

// ---- the entries ----

void SPMenuManager::onTapHint() {
    // the hint service ignores a hint already unlocked
    if (hintManager) hintManager->showSPHintMovie();
}

void SPMenuManager::onTapRetry() {
    playOK();
    if (isShowedRetry) {
        hideRetry();
    } else {
        setShown(retryContent, true);
        isShowedRetry = true;
    }
}

void SPMenuManager::onTapSoundConfig() {
    if (SoundControl::isSoundEnabled()) {
        setEntryImage(btnSound, soundOff);
        SoundControl::disableSoundConfig();
    } else {
        setEntryImage(btnSound, soundOn);
        SoundControl::enableSoundConfigSpDungeon();
    }
}

void SPMenuManager::refreshSpHintBtn() {
    if (HintManager::isShowedHintSp()) setHintImage2();
}

// ---- inside ----

void SPMenuManager::setMenuPos(int pos) {
    _menuPos = ((pos % MENU_COUNT) + MENU_COUNT) % MENU_COUNT;
}

void SPMenuManager::showCursor() {
    setShown(menuCursor1, _menuPos == MENU_HINT);
    setShown(menuCursor2, _menuPos == MENU_RETRY);
    setShown(menuCursor3, _menuPos == MENU_SOUND);
}

void SPMenuManager::hideSPMenu() {
    setMenuPos(MENU_HINT);
    hideRetry();
    setShown(menuPanel, false);
    setShown(menuKey, false);
    setShown(moveKey, true);
}

void SPMenuManager::hideRetry() {
    setShown(retryContent, false);
    isShowedRetry = false;
}

void SPMenuManager::setSoundImage() {
    setEntryImage(btnSound, SoundControl::isSoundEnabled() ? soundOn : soundOff);
}

void SPMenuManager::setHintImage(bool isUnlocked) {
    if (isUnlocked)
        setHintImage2();
    else
        setHintImage1();
}

void SPMenuManager::setHintImage1() {
    setEntryImage(btnHint, pickByLang(LocalizeUtil::textLang(), imgHint, imgHint_EN, imgHint_KO, imgHint_ZH));
}

void SPMenuManager::setHintImage2() {
    setEntryImage(btnHint,
                  pickByLang(LocalizeUtil::textLang(), imgHint2, imgHint2_EN, imgHint2_KO, imgHint2_ZH));
}

void SPMenuManager::setEntryImage(const engine::ObjectHandle& entry, const engine::Sprite& picture) {
    if (!entry) return;
    if (auto* image = entry->getComponent<engine::Image>()) image->setSprite(picture);
}

ENGINE_REGISTER_COMPONENT(SPMenuManager)
