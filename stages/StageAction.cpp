#include "stages/StageAction.h"

#include "core/ClearManager.h"
#include "core/GameOverManager.h"
#include "core/StageManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "sound/SEConst.h"
#include "sound/SoundControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

engine::GameObject* taggedManager() {
    auto* scenes = engine::SceneManager::current();
    return scenes ? scenes->findWithTag(StageAction::MANAGER) : nullptr;
}

} // namespace

bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

void StageAction::onEnable() {
    engine::GameObject* manager = taggedManager();
    if (!manager) return;
    if (auto* actions = manager->getComponent<ActionManager>()) registerHandlers(*actions);
}

void StageAction::registerHandlers(ActionManager&) {}

engine::Vec2 StageAction::saveStartAndHide(const engine::ObjectHandle& slot) {
    if (!slot) return {};
    const engine::Vec2 start = slot->transform().localPosition();
    slot->hide();
    return start;
}

void StageAction::findManagers() {
    engine::GameObject* manager = taggedManager();
    if (!manager) return;
    if (!itemManager) itemManager = manager->getComponent<ItemManager>();
    if (!clearManager) clearManager = manager;
    if (!gameOverManager) gameOverManager = manager;
}

void StageAction::hideItemPop() {
    if (itemManager) itemManager->hideItemPop();
}

void StageAction::ensureStageManager() {
    if (StageManager::Instance()) return;
    auto* scenes = engine::SceneManager::current();
    if (!scenes || !scenes->activeScene()) return;
    scenes->activeScene()->createObject(std::string(StageManager::TYPE_NAME)).addComponent<StageManager>();
}

void StageAction::findSnapScroll() {
    if (snapScroll) return;
    if (auto* scenes = engine::SceneManager::current())
        if (engine::GameObject* view = scenes->find(SCROLL_VIEW))
            snapScroll = view->getComponent<SnapScrollView>();
}

void StageAction::showBlocker() {
    if (gameOverlap) gameOverlap->show();
}

void StageAction::hideBlocker() {
    if (gameOverlap) gameOverlap->hide();
}

void StageAction::beginItemGet(std::string_view itemName) {
    showBlocker();
    playSE(SEConst::s_get);
    if (itemManager) itemManager->getItemPopup(itemName);
}

void StageAction::closeItemPop() {
    playSE(SEConst::s_OK);
    hideItemPop();
}

void StageAction::finishItemGet(const engine::ObjectHandle& sceneItem, const engine::ObjectHandle& slotItem) {
    closeItemPop();
    if (sceneItem) sceneItem->hide();
    if (slotItem) slotItem->show();
    hideBlocker();
}

void StageAction::putBack(const engine::ObjectHandle& slot, engine::Vec2 startPosition) {
    if (slot) slot->transform().setLocalPosition(startPosition);
}

void StageAction::putOnto(const engine::ObjectHandle& slot, const engine::ObjectHandle& target) {
    if (slot && target) slot->transform().setPosition(target->transform().position());
}

float StageAction::moveByOwnHeight(const engine::ObjectHandle& object, float direction, double seconds,
                                   std::function<void()> onComplete) {
    if (!object) return 0.0f;
    engine::RectTransform& transform = object->transform();
    const engine::Vec2 from = transform.localPosition();
    engine::tweenLocalPosition(*object.get(), {from.x, from.y + direction * transform.size().y}, seconds,
                               std::move(onComplete));
    return from.y;
}

void StageAction::setSprite(const engine::ObjectHandle& object, const engine::Sprite& picture) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->setSprite(picture);
}

void StageAction::removeAfter(const engine::ObjectHandle& object, double seconds) {
    engine::delayCall(*this, seconds, [object] {
        if (object) engine::destroy(*object.get());
    });
}

void StageAction::playSEAfter(std::string_view name, double seconds) {
    engine::startSequence(*this, SoundControl::playDelayedSE(std::string(name), static_cast<float>(seconds)));
}

bool StageAction::isOnPage(int hIndex) const {
    return snapScroll && snapScroll->hIndex == hIndex;
}

bool StageAction::isAtRightEnd() const {
    return snapScroll && approximately(1.0f, snapScroll->normalizedPosition().x);
}

void StageAction::runClear(int clearImage, int stage) {
    if (ClearManager* clear = findClearManager()) clear->doClear(clearImage);
    StageManager::clearStage(stage);
}

void StageAction::runGameOver(int endId, std::string_view sound) {
    showBlocker();
    playSE(sound);
    showGameOverPanel(endId);
}

void StageAction::showGameOverPanel(int endId) {
    if (GameOverManager* gameOver = findGameOverManager()) gameOver->showGameOver(endId);
}

void StageAction::lockedDoor() {
    playSE(SEConst::s_dont_open);
}

ClearManager* StageAction::findClearManager() const {
    return clearManager ? clearManager->getComponent<ClearManager>() : nullptr;
}

GameOverManager* StageAction::findGameOverManager() const {
    return gameOverManager ? gameOverManager->getComponent<GameOverManager>() : nullptr;
}

void StageAction::playSE(std::string_view name) {
    if (SoundControl* sound = SoundControl::Instance()) sound->playSE(name);
}
