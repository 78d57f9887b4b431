#include "core/ClearManager.h"

#include "ads/AdManager.h"
#include "core/GameOverManager.h"
#include "core/ItemManager.h"
#include "core/ScreenFader.h"
#include "core/StageManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "screens/SocialManager.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"
#include "text/Const.h"
#include "text/LocalizeUtil.h"

namespace {

constexpr std::string_view MANAGER_TAG = "Manager";
constexpr float CHINESE_HEADER_STRETCH = 1.5f;
constexpr double SP_START_DELAY = 0.1;

} // namespace

// ---- what both panels share ----

void ResultPanel::hideBanner() {
    if (auto* ads = AdManager::Instance()) ads->HideBanner();
}

void ResultPanel::showRectangle() {
    if (auto* ads = AdManager::Instance()) ads->ShowRectangle();
}

void ResultPanel::hideRectangle() {
    if (auto* ads = AdManager::Instance()) ads->HideRectangle();
}

void ResultPanel::sendPlayLog(int L_ID) {
    if (auto* ads = AdManager::Instance()) ads->SendPlayLog(L_ID);
}

void ResultPanel::playSE(std::string_view name) {
    if (auto* sound = SoundControl::Instance()) sound->playSE(name);
}

void ResultPanel::setPicture(const engine::ObjectHandle& imageObject, const std::string& path) {
    engine::Sprite picture;
    if (engine::Engine::current().loader().pictureExists(path))
        picture.path = path;
    else
        engine::log::warn("no picture " + path);
    if (!imageObject) return;
    if (auto* image = imageObject->getComponent<engine::Image>()) image->setSprite(std::move(picture));
}

void ResultPanel::setTapAction(engine::Button* button, std::string handler, std::function<void()> call,
                               std::string argument) {
    if (!button) return;
    button->removeAllTapActions();
    button->addTapAction(std::move(handler), std::move(call), std::move(argument));
}

engine::Text* ResultPanel::findHeader(engine::ComponentHandle<engine::Text>& header, std::string_view tag) {
    if (!header)
        if (engine::GameObject* tagged = engine::Engine::current().scenes().findWithTag(tag))
            header = tagged->getComponent<engine::Text>();
    return header.get();
}

void ResultPanel::showSharesOrStretchHeader(engine::Text* header, std::optional<float>& laidOutScaleY,
                                            engine::Button* twitter, engine::Button* line) {
    const bool chinese = LocalizeUtil::isChinese();
    for (engine::Button* share : {line, twitter})
        if (share) share->gameObject().setActive(!chinese);
    if (!chinese || !header) return;
    engine::RectTransform& rect = header->transform();
    const engine::Vec2 scale = rect.localScale();
    if (!laidOutScaleY) laidOutScaleY = scale.y;
    rect.setLocalScale({scale.x, *laidOutScaleY * CHINESE_HEADER_STRETCH});
}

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
            if (auto* social = SocialManager::Instance()) social->shareTwitterAtClear(id);
        },
        argument);
    ResultPanel::setTapAction(
        btnClShareLine.get(), "SocialManager.shareLineAtClear",
        [id] {
            if (auto* social = SocialManager::Instance()) social->shareLineAtClear(id);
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
    ResultPanel::playSE("s_OK");
    ResultPanel::hideRectangle();
    hidePanel();
    if (StageManager::StageNumber() != GameOverManager::LAST_REGULAR_STAGE || isClearedSP()) {
        GameOverManager* gameOver =
            gameOverManager ? gameOverManager->getComponent<GameOverManager>() : nullptr;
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
