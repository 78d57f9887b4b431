#include "stages/StageAction.h"

#include "ads/AdManager.h"
#include "core/ActionManager.h"
#include "core/ClearManager.h"
#include "core/GameOverManager.h"
#include "core/SceneFader.h"
#include "core/StageManager.h"
#include "engine/core/Log.h"
#include "screens/MenuManager.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"
#include "text/LocalizeUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

engine::GameObject* taggedManager() {
    auto* scenes = engine::SceneManager::current();
    return scenes ? scenes->findWithTag(StageAction::MANAGER) : nullptr;
}

MenuManager* stageMenu() {
    engine::GameObject* button = engine::Engine::current().scenes().find(MenuManager::MENU_BUTTON);
    return button ? button->getComponent<MenuManager>() : nullptr;
}

} // namespace

bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

// ---- registration, the drop and the reset ----

void StageAction::onEnable() {
    findManagers();
    engine::GameObject* manager = taggedManager();
    if (!manager) return;
    auto* actions = manager->getComponent<ActionManager>();
    if (!actions) return;
    actions->AddCallback({*this, &StageAction::ResetItemPos});
    actions->AddAction({*this, &StageAction::onDrop});
}

void StageAction::onDrop(const std::string& item, const std::string& target, const std::string& tag,
                         const std::string& targetTag) {
    ItemUseAction({item, target, tag, targetTag});
}

void StageAction::ItemUseAction(const ItemDrop&) {}

void StageAction::ResetItemPos() {
    itemList.putBack();
}

// ---- the common start-up ----

void StageAction::findManagers() {
    if (engine::GameObject* manager = taggedManager()) {
        if (!itemManager) itemManager = manager->getComponent<ItemManager>();
        if (!clearManager) clearManager = manager;
        if (!gameOverManager) gameOverManager = manager;
    }
    if (!snapScroll)
        if (engine::GameObject* view = engine::Engine::current().scenes().find(SCROLL_VIEW))
            snapScroll = view->getComponent<SnapScrollView>();
}

void StageAction::hideItemPop() {
    findManagers(); // before the script is active
    if (itemManager) itemManager->hideItemPop();
}

void StageAction::ensureStageManager() {
    if (StageManager::Instance()) return;
    auto* scenes = engine::SceneManager::current();
    if (!scenes || !scenes->activeScene()) return;
    scenes->activeScene()->createObject(std::string(StageManager::TYPE_NAME)).addComponent<StageManager>();
}

void StageAction::openHowTo() {
    if (auto* menu = stageMenu()) menu->onTapHowTo();
}

void StageAction::prepareHowTo() {
    if (auto* menu = stageMenu())
        if (engine::GameObject* panel = menu->howtoPanel.get())
            engine::Engine::current().prefetchPictures(*panel);
}

// ---- the tap blocker ----

void StageAction::showBlocker() {
    gameOverlap->show();
}

void StageAction::hideBlocker() {
    gameOverlap->hide();
}

// ---- pictures, lockers and doors ----

void StageAction::setSprite(const engine::ObjectHandle& object, const engine::Sprite& sprite) {
    setSprite(*object.get(), sprite);
}

void StageAction::setSprite(engine::GameObject& object, const engine::Sprite& sprite) {
    if (auto* image = object.getComponent<engine::Image>())
        image->setSprite(sprite);
    else
        engine::log::error(object.path() + " has no Image to show " + sprite.path);
}

void StageAction::setSprite(engine::GameObject& object, const std::vector<engine::Sprite>& pictures,
                            std::size_t index) {
    if (index < pictures.size())
        setSprite(object, pictures[index]);
    else
        engine::log::error(object.path() + " has " + std::to_string(pictures.size()) +
                           " pictures, none for " + std::to_string(index));
}

void StageAction::setSpriteAtOwnSize(const engine::ObjectHandle& object, const engine::Sprite& sprite) {
    setSprite(object, sprite);
    if (auto* image = object->getComponent<engine::Image>()) image->setNativeSize();
}

void StageAction::setColor(const engine::ObjectHandle& object, engine::Color color) {
    if (auto* image = object->getComponent<engine::Image>())
        image->setColor(color);
    else
        engine::log::error(object->path() + " has no Image to tint");
}

bool StageAction::toggleOpen(bool& isOpen, const engine::ObjectHandle& object, const engine::Sprite& open,
                             const engine::Sprite& closed, std::string_view sound) {
    playSE(sound);
    isOpen = !isOpen;
    setSprite(object, isOpen ? open : closed);
    return isOpen;
}

bool StageAction::openOnce(bool& isOpen, const engine::ObjectHandle& object, const engine::Sprite& open,
                           std::string_view sound) {
    if (isOpen) return false;
    playSE(sound);
    setSprite(object, open);
    isOpen = true;
    return true;
}

bool StageAction::openDoorOnFirstTap(bool& isOpened, const engine::ObjectHandle& door,
                                     const engine::Sprite& open) {
    return openOnce(isOpened, door, open, SEConst::s_door_open);
}

void StageAction::lockedDoor() {
    playSE(SEConst::s_dont_open);
}

void StageAction::unlockWith(bool& isUsed, const engine::ObjectHandle& slotItem,
                             const engine::ObjectHandle& door, const engine::Sprite& open) {
    isUsed = true;
    playSE(SEConst::s_door_open);
    slotItem->hide();
    setSprite(door, open);
}

void StageAction::makeClear(const engine::ObjectHandle& object, bool takesTaps) {
    auto* image = object->getComponent<engine::Image>();
    if (!image) return engine::log::error(object->path() + " has no Image to make clear");
    image->setColor(engine::WHITE.withAlpha(0.0f));
    image->raycastTarget = takesTaps;
}

void StageAction::setTakesTaps(const engine::ObjectHandle& object, bool takesTaps) {
    if (auto* image = object->getComponent<engine::Image>()) image->raycastTarget = takesTaps;
}

// ---- scene animations ----

void StageAction::switchOnAnimation(const engine::ObjectHandle& object) {
    if (auto* player = object->getComponent<engine::AnimationPlayer>())
        player->setEnabled(true);
    else
        engine::log::error(object->path() + " has no AnimationPlayer to switch on");
}

// ---- the item get ----

void StageAction::beginItemGet(std::string_view popItem) {
    openItemGet(popItem, SEConst::s_get);
}

void StageAction::beginItemGet(std::string_view popItem, bool& hasItem) {
    hasItem = true;
    beginItemGet(popItem);
}

void StageAction::beginItemGet(std::string_view popItem, std::string_view entry, std::string_view sound) {
    tappedItem = entry;
    openItemGet(popItem, sound);
}

void StageAction::openItemGet(std::string_view popItem, std::string_view sound) {
    showBlocker();
    playSE(sound);
    if (itemManager) itemManager->getItemPopup(popItem);
}

void StageAction::closeItemPop() {
    playSE(SEConst::s_OK);
    hideItemPop();
}

void StageAction::finishItemGet(const engine::ObjectHandle& sceneItem, const engine::ObjectHandle& slotItem) {
    closeItemPop();
    sceneItem->hide();
    slotItem->show();
    hideBlocker();
}

void StageAction::finishItemGet() {
    closeItemPop();
    itemList.addItem(tappedItem);
    hideBlocker();
}

void StageAction::putOnto(const engine::ObjectHandle& slot, const engine::ObjectHandle& target) {
    slot->transform().setPosition(target->transform().position());
}

// ---- sounds ----

void StageAction::playSE(std::string_view name) {
    if (SoundControl* sound = SoundControl::Instance()) sound->playSE(name);
}

void StageAction::playSEAfter(std::string_view name, double seconds) {
    runSequence(SoundControl::playDelayedSE(std::string(name), static_cast<float>(seconds)));
}

void StageAction::playLoopSE(std::string_view name) {
    stopLoopSE();
    if (SoundControl* sound = SoundControl::Instance()) sound->playSE(name, true);
}

void StageAction::stopLoopSE() {
    if (SoundControl* sound = SoundControl::Instance()) sound->StopSE();
}

void StageAction::playMusic(std::string_view name) {
    BgmManager::Play(std::string(name));
}

void StageAction::stopMusic() {
    BgmManager::StopImmediately();
}

// ---- the two ends ----

void StageAction::stageClear(int clearImage, int stage) {
    // a door tapped twice before the panel covers it must not clear (jingle, ad, play log) twice
    if (hasCleared_) return;
    hasCleared_ = true;
    if (ClearManager* clear = findClearManager()) clear->doClear(clearImage);
    StageManager::clearStage(stage);
}

void StageAction::gameOver(int endId, std::string_view sound) {
    playSE(sound);
    showGameOverPanel(endId);
}

void StageAction::showGameOverPanel(int endId) {
    if (GameOverManager* panel = findGameOverManager()) panel->showGameOver(endId);
}

void StageAction::stageClearAfter(double seconds, int clearImage, int stage) {
    after(seconds, [this, clearImage, stage] { stageClear(clearImage, stage); });
}

void StageAction::gameOverAfter(double seconds, int endId, std::string_view sound) {
    after(seconds, [this, endId, sound = std::string(sound)] { gameOver(endId, sound); });
}

ClearManager* StageAction::findClearManager() const {
    return clearManager ? clearManager->getComponent<ClearManager>() : nullptr;
}

GameOverManager* StageAction::findGameOverManager() const {
    return gameOverManager ? gameOverManager->getComponent<GameOverManager>() : nullptr;
}

// ---- pages ----

bool StageAction::isOnPage(int hIndex) const {
    return snapScroll && snapScroll->hIndex == hIndex;
}

bool StageAction::isAtRightEnd() const {
    return snapScroll && approximately(1.0f, snapScroll->normalizedPosition().x);
}

// ---- languages ----

TextLang StageAction::language() {
    return LocalizeUtil::textLang();
}

// ---- time, tweens, the store, rooms ----

engine::SequenceHandle StageAction::runSequence(engine::Sequence sequence) {
    return engine::startSequence(*this, std::move(sequence));
}

engine::SequenceHandle StageAction::after(double seconds, std::function<void()> call) {
    return engine::delayCall(*this, seconds, std::move(call));
}

void StageAction::removeAfter(const engine::ObjectHandle& object, double seconds) {
    after(seconds, [object] {
        if (object) engine::destroy(*object.get());
    });
}

double StageAction::frameSeconds() {
    return engine::Engine::current().clock().deltaTime();
}

engine::TweenHandle StageAction::moveBy(const engine::ObjectHandle& object, engine::Vec2 delta,
                                        double seconds) {
    return engine::tweenLocalPosition(*object.get(), object->transform().localPosition() + delta, seconds);
}

void StageAction::cancelTween(engine::TweenHandle& tween) {
    tween.cancel();
    tween = {};
}

engine::KeyValueStore& StageAction::store() {
    return engine::Engine::current().store();
}

void StageAction::fadeToRoom(std::string_view scene) {
    if (SceneFader* fader = SceneFader::Instance()) {
        fader->setFadeTarget(gameOverlap.get());
        fader->FadeOutToScene(std::string(scene));
    } else
        engine::Engine::current().scenes().loadScene(std::string(scene));
}

void StageAction::hideBanner() {
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
}
