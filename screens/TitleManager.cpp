#include "screens/TitleManager.h"

#include "ads/AdManager.h"
#include "ads/DeploymentSettings.h"
#include "ads/InstallAttribution.h"
#include "core/ItemManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "screens/ScreenLinks.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"
#include "text/Const.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

using screen_links::fillFromSettings;
using screen_links::openUrl;

namespace {

constexpr double LOAD_DELAY = 0.1;

} // namespace

void TitleManager::describe(engine::TypeBuilder<TitleManager>& t) {
    t.field("attribution_api_key", &TitleManager::attribution_api_key)
        .field("infoURL", &TitleManager::infoURL)
        .field("soundButton", &TitleManager::soundButton)
        .field("soundOn", &TitleManager::soundOn)
        .field("soundOff", &TitleManager::soundOff)
        .field("rendouPanel", &TitleManager::rendouPanel)
        .field("androidApp2Url", &TitleManager::androidApp2Url)
        .field("iosApp2Url_prev", &TitleManager::iosApp2Url_prev)
        .field("iosApp2Url_after", &TitleManager::iosApp2Url_after)
        .field("androidApp3Url", &TitleManager::androidApp3Url)
        .field("iosApp3Url_prev", &TitleManager::iosApp3Url_prev)
        .field("iosApp3Url_after", &TitleManager::iosApp3Url_after)
        .field("canvasSplash", &TitleManager::canvasSplash);
    t.handler("onTapStart", &TitleManager::onTapStart)
        .handler("onTapItems", &TitleManager::onTapItems)
        .handler("onTapButtonSE", &TitleManager::onTapButtonSE)
        .handler("onTapSoundConfig", &TitleManager::onTapSoundConfig)
        .handler("onTapInfo", &TitleManager::onTapInfo)
        .handler("OnShowRendouPanel", &TitleManager::OnShowRendouPanel)
        .handler("OnTapCancel", &TitleManager::OnTapCancel)
        .handler("OnTapApp2Url", &TitleManager::OnTapApp2Url)
        .handler("OnTapApp3Url", &TitleManager::OnTapApp3Url);
}

void TitleManager::awake() {
    fillSettings();
    engine::log::setEnabled(false);
    LocalizeUtil::chooseLanguage();
    showSoundFace(SoundControl::isSoundEnabled());
    BgmManager::Play("BGM192_take2");
    if (auto* ads = AdManager::Instance()) ads->LoadBanner();
}

void TitleManager::start() {
    connectAttribution();
    if (isClearAll()) OnShowRendouPanel();
    // Coming back to the foreground on the title connects again; the handle goes null with the title.
    engine::ComponentHandle<TitleManager> self(this);
    engine::Engine::current().onPause.push_back([self](bool paused) {
        if (!paused && self) self->connectAttribution();
    });
}

void TitleManager::fillSettings() {
    const DeploymentSettings& settings = DeploymentSettings::current();
    fillFromSettings(infoURL, settings.infoUrl);
    const auto fillApp = [&settings](int slot, std::string& android, std::string& iosPrev,
                                     std::string& iosAfter) {
        if (const SiblingApp* app = settings.siblingApp(slot)) {
            fillFromSettings(android, app->androidUrl);
            fillFromSettings(iosPrev, app->iosUrlPrev);
            fillFromSettings(iosAfter, app->iosUrlAfter);
        }
    };
    fillApp(2, androidApp2Url, iosApp2Url_prev, iosApp2Url_after);
    fillApp(3, androidApp3Url, iosApp3Url_prev, iosApp3Url_after);
}

// An empty key connects with the deployment settings' own.
void TitleManager::connectAttribution() const {
    connectInstallAttribution(attribution_api_key);
}

void TitleManager::showSoundFace(bool on) {
    if (!soundButton) return;
    if (auto* image = soundButton->getComponent<engine::Image>()) image->setSprite(on ? soundOn : soundOff);
}

void TitleManager::onTapStart() {
    engine::startSequence(*this, LoadScene(std::string(Const::SCENE_SELECT)));
}

void TitleManager::onTapItems() {
    engine::startSequence(*this, LoadScene(std::string(Const::SCENE_ITEMS)));
}

void TitleManager::onTapButtonSE() {
    if (auto* sound = SoundControl::Instance()) sound->playSE("s_OK");
}

void TitleManager::onTapSoundConfig() {
    if (SoundControl::isSoundEnabled()) {
        showSoundFace(false);
        SoundControl::disableSoundConfig();
    } else {
        showSoundFace(true);
        SoundControl::enableSoundConfig();
    }
}

void TitleManager::onTapInfo() {
    openUrl(infoURL);
}

bool TitleManager::isClearAll() {
    return ItemManager::checkItemOwnStatus(langTexts(LocalizeUtil::textLang()).POP_ITEM_SP_TAISYOKU);
}

void TitleManager::OnShowRendouPanel() {
    if (rendouPanel) rendouPanel->show();
}

void TitleManager::OnTapCancel() {
    if (rendouPanel) rendouPanel->hide();
}

void TitleManager::OnTapApp2Url() {
    openUrl(getApp2Url());
}

void TitleManager::OnTapApp3Url() {
    openUrl(getApp3Url());
}

engine::Sequence TitleManager::LoadScene(std::string sceneName) {
    co_await engine::wait(LOAD_DELAY);
    engine::Engine::current().scenes().loadScene(sceneName);
}

ENGINE_REGISTER_COMPONENT(TitleManager)
