#include "core/GameOverManager.h"

#include "ads/AdManager.h"
#include "core/ClearManager.h"
#include "core/ResultPanel.h"
#include "core/ResultSharing.h"
#include "core/ScreenFader.h"
#include "core/StageManager.h"
#include "core/StageRoom.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "run/RunState.h"
#include "sound/BgmManager.h"
#include "text/Const.h"

namespace {

constexpr std::string_view MANAGER_TAG = "Manager";
// The panel's buttons let their tap sound finish before the scene goes; the menu is quicker.
constexpr double PANEL_LEAVE_DELAY = 0.5;
constexpr double MENU_LEAVE_DELAY = 0.3;
constexpr double NEXT_STAGE_DELAY = 0.1;

engine::SceneManager& scenes() {
    return engine::Engine::current().scenes();
}

void playTitleMusic() {
    BgmManager::Play(std::string(GameOverManager::TITLE_BGM));
}

} // namespace

void GameOverManager::describe(engine::TypeBuilder<GameOverManager>& t) {
    t.field("gameOverPanel", &GameOverManager::gameOverPanel)
        .field("gameOverImage", &GameOverManager::gameOverImage)
        .field("btnGoShareTwitter", &GameOverManager::btnGoShareTwitter)
        .field("btnGoShareLine", &GameOverManager::btnGoShareLine)
        .field("HeaderText", &GameOverManager::HeaderText)
        .field("clearManager", &GameOverManager::clearManager)
        .field("tapBlocker", &GameOverManager::tapBlocker)
        .field("preMovieAdPanel", &GameOverManager::preMovieAdPanel)
        .field("preMovieAdImage1", &GameOverManager::preMovieAdImage1)
        .field("preMovieAdImage2", &GameOverManager::preMovieAdImage2);
    t.handler("showGameOver", &GameOverManager::showGameOver)
        .handler("OnTapRetryStage", &GameOverManager::OnTapRetryStage)
        .handler("OnTapOtherStage", &GameOverManager::OnTapOtherStage)
        .handler("OnTapNext", &GameOverManager::OnTapNext)
        .handler("OnTapRetryStageFromMenu", &GameOverManager::OnTapRetryStageFromMenu)
        .handler("OnTapOtherStageFromMenu", &GameOverManager::OnTapOtherStageFromMenu)
        .handler("OnTapOtherStageSP", &GameOverManager::OnTapOtherStageSP)
        .handler("onTapDvdHint", &GameOverManager::onTapDvdHint)
        .handler("OnTapNext_Old", &GameOverManager::OnTapNext_Old)
        .handler("onFromGO", &GameOverManager::onFromGO);
}

std::string GameOverManager::gameOverImagePath(int id) {
    return std::string(Const::PATH_GAME_OVER_IMAGE) + std::to_string(id);
}

void GameOverManager::awake() {
    if (gameOverPanel) gameOverPanel->hide();
    setShareActions();
    if (!clearManager)
        if (engine::GameObject* manager = scenes().findWithTag(MANAGER_TAG))
            clearManager = manager->getComponent<ClearManager>();
}

void GameOverManager::update() {
    runState().intermovieTime += static_cast<float>(engine::Engine::current().clock().deltaTime());
}

// ---- the panel ----

void GameOverManager::setShareActions() {
    // a game over shares the stage, whichever bad end it was
    ResultPanel::setTapAction(btnGoShareTwitter.get(), "SocialManager.doTwitterShareGO", [] {
        if (auto* sharing = ResultPanel::sharing()) sharing->shareTwitterAtGameOver(0);
    });
    ResultPanel::setTapAction(btnGoShareLine.get(), "SocialManager.doLineShareGO", [] {
        if (auto* sharing = ResultPanel::sharing()) sharing->shareLineAtGameOver(0);
    });
}

void GameOverManager::showGameOver(int endId) {
    ResultPanel::hideBanner();
    setShareActions();
    ResultPanel::sendPlayLog(AdManager::PLAY_GAME_OVER);
    setEndImage(endId);
    if (gameOverPanel) gameOverPanel->show();
    ResultPanel::showRectangle();
    getHeaderText();
    ResultPanel::showSharesOrStretchHeader(HeaderText.get(), headerLaidOutScaleY_, btnGoShareTwitter.get(),
                                           btnGoShareLine.get());
}

void GameOverManager::setEndImage(int id) {
    ResultPanel::setPicture(gameOverImage, gameOverImagePath(id));
}

void GameOverManager::setGameOverImage(engine::Sprite picture) {
    if (!gameOverImage) return;
    if (auto* image = gameOverImage->getComponent<engine::Image>()) image->setSprite(std::move(picture));
}

void GameOverManager::getHeaderText() {
    ResultPanel::findHeader(HeaderText, HEADER_TAG);
}

// ---- the ways out ----

bool GameOverManager::startLeaving() {
    if (isLeaving) return false;
    isLeaving = true;
    if (engine::GameObject* blocker = tapBlocker.get()) blocker->show();
    return true;
}

bool GameOverManager::panelAdAllowed() const {
    return StageManager::StageNumber() >= FIRST_STAGE_WITH_AD &&
           runState().intermovieTime >= INTER_AD_INTERVAL && isNetworkOn();
}

bool GameOverManager::menuAdAllowed() const {
    return runState().InterAdCount % MENU_AD_EVERY == 0 && runState().intermovieTime >= INTER_AD_INTERVAL;
}

void GameOverManager::leaveWithInterstitial(bool allowed, AD_MODE mode, std::function<void()> withoutAd) {
    AdManager* ads = AdManager::Instance();
    if (allowed && ads && ads->IsInterstitialReady()) {
        runState().intermovieTime = 0.0f;
        engine::startSequence(*this, showInterAd(mode));
        return;
    }
    withoutAd();
}

void GameOverManager::OnTapRetryStage() {
    if (!startLeaving()) return;
    playTitleMusic();
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    leaveWithInterstitial(panelAdAllowed(), AD_MODE::RELOAD,
                          [this] { engine::delayCall(*this, PANEL_LEAVE_DELAY, [this] { reload(); }); });
}

void GameOverManager::OnTapOtherStage() {
    if (!startLeaving()) return;
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    playTitleMusic();
    leaveWithInterstitial(panelAdAllowed(), AD_MODE::SELECT,
                          [this] { engine::delayCall(*this, PANEL_LEAVE_DELAY, [this] { selectScene(); }); });
}

void GameOverManager::OnTapNext() {
    if (!startLeaving()) return;
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    if (clearManager) clearManager->hidePanel();
    const int next = StageManager::StageNumber() + 1;
    StageManager::StageNumber(next);
    const bool allowed = isNetworkOn() && runState().intermovieTime >= INTER_AD_INTERVAL &&
                         next <= LAST_REGULAR_STAGE && next >= FIRST_NEXT_STAGE_WITH_AD;
    leaveWithInterstitial(allowed, AD_MODE::NEXT, [this, next] {
        engine::startSequence(*this, next > LAST_REGULAR_STAGE ? forceSPStage() : nextStage());
    });
}

void GameOverManager::OnTapRetryStageFromMenu() {
    if (!startLeaving()) return;
    playTitleMusic();
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    ++runState().InterAdCount;
    leaveWithInterstitial(menuAdAllowed(), AD_MODE::RELOAD,
                          [this] { engine::delayCall(*this, MENU_LEAVE_DELAY, [this] { reload(); }); });
}

void GameOverManager::OnTapOtherStageFromMenu() {
    if (!startLeaving()) return;
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    playTitleMusic();
    ++runState().InterAdCount;
    leaveWithInterstitial(menuAdAllowed(), AD_MODE::SELECT,
                          [this] { engine::delayCall(*this, MENU_LEAVE_DELAY, [this] { selectScene(); }); });
}

void GameOverManager::OnTapOtherStageSP() {
    if (!startLeaving()) return;
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    if (gameOverPanel) gameOverPanel->hide();
    engine::startSequence(*this, forceSPStage());
}

void GameOverManager::onTapDvdHint() {
    ResultPanel::hideRectangle();
}

void GameOverManager::OnTapNext_Old() {
    ResultPanel::playSE("s_OK");
    if (gameOverPanel) gameOverPanel->hide();
}

void GameOverManager::onFromGO() {}

bool GameOverManager::isNetworkOn() const {
    const engine::Reachability* reachability = engine::Engine::current().platform().reachability;
    return reachability && reachability->isReachable();
}

bool GameOverManager::isClearedSP() {
    return ClearManager::isClearedSP();
}

// ---- the scene changes ----

void GameOverManager::reload() {
    ResultPanel::hideRectangle();
    ResultPanel::hideBanner();
    // a retry in a further room of a stage starts the stage over in its first room
    const std::string scene = StageRoom::retrySceneOf(scenes().activeSceneName());
    playTitleMusic();
    scenes().loadScene(scene);
}

void GameOverManager::selectScene() {
    ResultPanel::hideRectangle();
    ResultPanel::hideBanner();
    playTitleMusic();
    scenes().loadScene(std::string(Const::SCENE_SELECT));
}

void GameOverManager::nextScene() {
    ResultPanel::playSE("s_STstart");
    if (auto* fader = ScreenFader::Instance()) fader->StartFade(StageManager::StageNumber());
}

engine::Sequence GameOverManager::nextStage() {
    ResultPanel::hideRectangle();
    co_await engine::wait(NEXT_STAGE_DELAY);
    nextScene();
}

engine::Sequence GameOverManager::forceSPStage() {
    ResultPanel::hideRectangle();
    ResultPanel::hideBanner();
    co_await engine::wait(NEXT_STAGE_DELAY);
    StageManager::StageNumber(Const::STAGE_SP);
    BgmManager::StopImmediately();
    ResultPanel::playSE("s_STstart");
    if (auto* fader = ScreenFader::Instance()) fader->StartFade(Const::STAGE_SP);
}

engine::Sequence GameOverManager::showInterAdMovie() {
    return showInterAd(AD_MODE::RELOAD);
}

engine::Sequence GameOverManager::showInterAdMovieSelect() {
    return showInterAd(AD_MODE::SELECT);
}

engine::Sequence GameOverManager::showInterAdMovieNext() {
    return showInterAd(AD_MODE::NEXT);
}

engine::Sequence GameOverManager::showInterAd(AD_MODE mode) {
    // the wrapper changes the scene itself once its ad is on screen (or cannot be shown)
    if (AdManager* ads = AdManager::Instance()) {
        co_await ads->ShowInterAD(mode);
        co_return;
    }
    leaveBy(mode);
}

ENGINE_REGISTER_COMPONENT(GameOverManager)
