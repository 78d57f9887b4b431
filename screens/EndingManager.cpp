#include "screens/EndingManager.h"

#include "ads/DeploymentSettings.h"
#include "engine/Engine.h"
#include "screens/ScreenLinks.h"
#include "screens/SocialManager.h"
#include "sound/BgmManager.h"
#include "sound/SEConst.h"
#include "sound/SoundControl.h"
#include "text/Const.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

using screen_links::fillFromSettings;
using screen_links::openUrl;

namespace {

// The reveal's pauses: before the speech, between its lines, before the share buttons, before
// the continue button (14 s in all).
constexpr double WAIT_BEFORE_SPEECH = 6.0;
constexpr double WAIT_BETWEEN_LINES = 2.5;
constexpr double WAIT_BEFORE_SHARE = 2.5;
constexpr double WAIT_BEFORE_CONTINUE = 3.0;
constexpr double WAIT_BEFORE_TITLE = 0.2;
constexpr float REVIEW_SOUND_DELAY = 0.1f;

void show(engine::ObjectHandle& object) {
    if (object) object->show();
}

void playOk() {
    if (auto* sound = SoundControl::Instance()) sound->playSE(SEConst::s_OK);
}

} // namespace

void EndingManager::describe(engine::TypeBuilder<EndingManager>& t) {
    t.field("imgSerifu", &EndingManager::imgSerifu)
        .field("Text1", &EndingManager::Text1)
        .field("Text2", &EndingManager::Text2)
        .field("btnLine", &EndingManager::btnLine)
        .field("btnTwitter", &EndingManager::btnTwitter)
        .field("btnContinued", &EndingManager::btnContinued)
        .field("panelNewInfo", &EndingManager::panelNewInfo)
        .field("panelReview", &EndingManager::panelReview)
        .field("androidAppUrl", &EndingManager::androidAppUrl)
        .field("androidApp2Url", &EndingManager::androidApp2Url)
        .field("androidApp3Url", &EndingManager::androidApp3Url);
    t.handler("onTapTwitter", &EndingManager::onTapTwitter)
        .handler("onTapLine", &EndingManager::onTapLine)
        .handler("onTapContinued", &EndingManager::onTapContinued)
        .handler("onTapNewInfoContinue", &EndingManager::onTapNewInfoContinue)
        .handler("onTapReviewOK", &EndingManager::onTapReviewOK)
        .handler("onTapReviewNG", &EndingManager::onTapReviewNG)
        .handler("OnTapApp2Url", &EndingManager::OnTapApp2Url)
        .handler("OnTapApp3Url", &EndingManager::OnTapApp3Url);
}

void EndingManager::awake() {
    const DeploymentSettings& settings = DeploymentSettings::current();
    const LocalizedText& store = settings.gameStorePage;
    fillFromSettings(androidAppUrl, pickByLang(LocalizeUtil::textLang(), store.japanese, store.english,
                                               store.korean, store.chinese));
    if (const SiblingApp* app = settings.siblingApp(2)) fillFromSettings(androidApp2Url, app->androidUrl);
    if (const SiblingApp* app = settings.siblingApp(3)) fillFromSettings(androidApp3Url, app->androidUrl);
    BgmManager::Play(std::string(SEConst::BGM_END));
}

void EndingManager::start() {
    engine::startSequence(*this, startEnding());
}

engine::Sequence EndingManager::startEnding() {
    co_await engine::wait(WAIT_BEFORE_SPEECH);
    show(imgSerifu);
    show(Text1);
    co_await engine::wait(WAIT_BETWEEN_LINES);
    show(Text2);
    co_await engine::wait(WAIT_BEFORE_SHARE);
    show(btnLine);
    show(btnTwitter);
    co_await engine::wait(WAIT_BEFORE_CONTINUE);
    show(btnContinued);
}

void EndingManager::onTapTwitter() {
    if (auto* social = SocialManager::Instance()) social->shareTwitterAtClear(SHARE_ID);
}

void EndingManager::onTapLine() {
    if (auto* social = SocialManager::Instance()) social->shareLineAtClear(SHARE_ID);
}

void EndingManager::onTapContinued() {
    playOk();
    show(panelNewInfo);
}

void EndingManager::onTapNewInfoContinue() {
    playOk();
    engine::KeyValueStore& store = engine::Engine::current().store();
    if (store.getInt(Const::KEY_END_REVIEWED, 0) != 0) {
        leave();
        return;
    }
    store.setInt(Const::KEY_END_REVIEWED, 1);
    if (panelNewInfo) panelNewInfo->hide();
    engine::startSequence(*this,
                          SoundControl::playDelayedSE(std::string(SEConst::s_boss), REVIEW_SOUND_DELAY));
    show(panelReview);
}

void EndingManager::onTapReviewOK() {
    playOk();
    openUrl(androidAppUrl);
    leave();
}

void EndingManager::onTapReviewNG() {
    playOk();
    leave();
}

void EndingManager::OnTapApp2Url() {
    openUrl(androidApp2Url);
}

void EndingManager::OnTapApp3Url() {
    openUrl(androidApp3Url);
}

void EndingManager::leave() {
    engine::startSequence(*this, totitle());
}

engine::Sequence EndingManager::totitle() {
    co_await engine::wait(WAIT_BEFORE_TITLE);
    engine::Engine::current().scenes().loadScene(std::string(Const::SCENE_TITLE));
}

ENGINE_REGISTER_COMPONENT(EndingManager)
