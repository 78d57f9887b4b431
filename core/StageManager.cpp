#include "core/StageManager.h"

#include "ads/AdManager.h"
#include "core/ScreenFader.h"
#include "engine/Engine.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"
#include "text/Const.h"

#include <string>

namespace {

// The last regular stage: clearing it opens the special stage.
constexpr int LAST_STAGE = 24;

std::string clearedKey(int stage) {
    return std::string(Const::KEY_CLEARED_SCENE) + std::to_string(stage);
}

void playSE(const char* name) {
    if (auto* sound = SoundControl::Instance()) sound->playSE(name, false);
}

void startFade(int stage) {
    if (auto* fader = ScreenFader::Instance()) fader->StartFade(stage);
}

} // namespace

void StageManager::selectStage(int stage) {
    StageNumber(stage);
}

bool StageManager::isCleared(int stage) {
    return engine::Engine::current().store().getInt(clearedKey(stage), 0) != 0;
}

void StageManager::clearStage(int stage) {
    engine::Engine::current().store().setInt(clearedKey(stage), 1);
}

void StageManager::onTapStage(int stage) {
    if (isSelected()) return;
    isSelected(true);
    playSE("s_STstart");
    StageNumber(stage);
    startFade(stage);
}

void StageManager::onTapSp() {
    if (isSelected() || !isCleared(LAST_STAGE)) return;
    if (auto* ads = AdManager::Instance()) ads->HideBanner();
    isSelected(true);
    StageNumber(Const::STAGE_SP);
    BgmManager::StopImmediately();
    playSE("s_STstart");
    startFade(Const::STAGE_SP);
}

void StageManager::reloadState(int) {
    playSE("s_OK");
}

engine::Sequence StageManager::showBanner() {
    if (auto* ads = AdManager::Instance()) ads->LoadBanner();
    co_await engine::nextFrame();
}

void StageManager::awake() {
    isSelected(false);
    BgmManager::Play("BGM192_take2");
    if (isInstance()) gameObject().markSurviveSceneLoads();
}

ENGINE_REGISTER_COMPONENT(StageManager)
