#include "core/ClearManager.h"

#include "ads/AdManager.h"
#include "core/GameOverManager.h"
#include "core/ItemManager.h"
#include "core/ResultPanel.h"
#include "core/ResultSharing.h"
#include "core/ScreenFader.h"
#include "core/StageManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "sound/BgmManager.h"
#include "text/Const.h"
#include "text/LocalizeUtil.h"

namespace {

constexpr std::string_view MANAGER_TAG = "Manager";
constexpr double SP_START_DELAY = 0.1;

} // namespace

// ---- the clear panel ----

void ClearManager::describe(engine::TypeBuilder<ClearManager>& t) {
    t.field("clearPanel", &ClearManager::clearPanel)
        .field("clearImage", &ClearManager::clearImage)
        .field("btnClShareTwitter", &ClearManager::btnClShareTwitter)
        .field("btnClShareLine", &ClearManager::btnClShareLine)
        .field("HeaderText", &ClearManager::HeaderText)
        .field("androidAppUrl", &ClearManager::androidAppUrl)
        .field("iosAppUrl", &ClearManager::iosAppUrl)
        .field("gameOverManager", &ClearManager::gameOverManager);
    t.handler("doClear", &ClearManager::doClear)
        .handler("hidePanel", &ClearManager::hidePanel)
        .handler("OnTapNext", &ClearManager::OnTapNext)
        .handler("onTapReview", &ClearManager::onTapReview)
        .handler("onFromCL", &ClearManager::onFromCL);
}

std::string ClearManager::clearSoundName(int id) {
    if (id == 6 || id == 7 || id == 11) return "s_cl6_7_11";
    return "s_cl" + std::to_string(id);
}

std::string ClearManager::clearImagePath(int id, TextLang lang) {
    std::string path = std::string(Const::PATH_CLEAR_IMAGE) + std::to_string(id);
    if (id == CLEAR_IMAGE_WITH_SUFFIX && lang != TextLang::Japanese) path += OTHER_LANGUAGES_SUFFIX;
    return path;
}

bool ClearManager::isClearedSP() {
    return ItemManager::hasItem(langTexts(LocalizeUtil::textLang()).POP_ITEM_SP_TAISYOKU);
}

void ClearManager::awake() {
    if (clearPanel) clearPanel->hide();
    setShareActions(1);
    if (!gameOverManager) gameOverManager = engine::Engine::current().scenes().findWithTag(MANAGER_TAG);
}

void ClearManager::setShareActions(int id) {
    const std::string argument = std::to_string(id);
    ResultPanel::setTapAction(
        btnClShareTwitter.get(), "SocialManager.shareTwitterAtClear",
        [id] {
            if (auto* sharing = ResultPanel::sharing()) sharing->shareTwitterAtClear(id);
        },
        argument);
    ResultPanel::setTapAction(
        btnClShareLine.get(), "SocialManager.shareLineAtClear",
        [id] {
            if (auto* sharing = ResultPanel::sharing()) sharing->shareLineAtClear(id);
        },
        argument);
}

void ClearManager::doClear(int endId) {
    ResultPanel::hideBanner();
    setShareActions(endId);
    playSE(endId);
    setEndImage(endId);
    if (clearPanel) clearPanel->show();
    ResultPanel::sendPlayLog(AdManager::PLAY_CLEAR);
    ResultPanel::showRectangle();
    getHeaderText();
    ResultPanel::showSharesOrStretchHeader(HeaderText.get(), headerLaidOutScaleY_, btnClShareTwitter.get(),
                                           btnClShareLine.get());
}

void ClearManager::playSE(int id) {
    ResultPanel::playSE(clearSoundName(id));
}

void ClearManager::setEndImage(int id) {
    ResultPanel::setPicture(clearImage, clearImagePath(id, LocalizeUtil::textLang()));
}

void ClearManager::getHeaderText() {
    ResultPanel::findHeader(HeaderText, HEADER_TAG);
}

void ClearManager::hidePanel() {
    if (clearPanel) clearPanel->hide();
}

void ClearManager::OnTapNext() {
    GameOverManager* gameOver = gameOverManager ? gameOverManager->getComponent<GameOverManager>() : nullptr;
    const bool toSpecialStage =
        StageManager::StageNumber() == GameOverManager::LAST_REGULAR_STAGE && !isClearedSP();
    if (toSpecialStage && gameOver && !gameOver->startLeaving()) return;
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    hidePanel();
    if (!toSpecialStage) {
        if (gameOver)
            gameOver->OnTapOtherStage();
        else
            engine::log::warn("ClearManager: no GameOverManager to leave the stage with");
        return;
    }
    engine::startSequence(*this, forceSPStage());
}

engine::Sequence ClearManager::forceSPStage() {
    ResultPanel::hideBanner();
    co_await engine::wait(SP_START_DELAY);
    StageManager::StageNumber(Const::STAGE_SP);
    BgmManager::StopImmediately();
    ResultPanel::playSE("s_STstart");
    if (auto* fader = ScreenFader::Instance()) fader->StartFade(Const::STAGE_SP);
}

void ClearManager::onTapReview() {
    if (auto* urls = engine::Engine::current().platform().urls) urls->openUrl(getAppUrl());
}

std::string ClearManager::getAppUrl() const {
    return androidAppUrl;
}

void ClearManager::onFromCL() {}

ENGINE_REGISTER_COMPONENT(ClearManager)
