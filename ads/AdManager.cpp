#include "ads/AdManager.h"

#include "ads/DeploymentSettings.h"
#include "ads/NetWorkChecker.h"
#include "ads/SceneExit.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "run/RunState.h"
#include "sound/BgmManager.h"
#include "text/Const.h"

#include <sstream>

namespace {

using engine::AdKind;

std::string twoDigits(int number) {
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

// Seconds as the log line writes them: "1", "0.5".
std::string formatSeconds(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

void playMusic(std::string_view tune) {
    BgmManager::Play(std::string(tune));
}

} // namespace

void AdManager::describe(engine::TypeBuilder<AdManager>& t) {
    t.field("bannerAdUnitId_android", &AdManager::bannerAdUnitId_android)
        .field("bannerAdUnitId_ios", &AdManager::bannerAdUnitId_ios)
        .field("interAdUnitId_android", &AdManager::interAdUnitId_android)
        .field("interAdUnitId_ios", &AdManager::interAdUnitId_ios)
        .field("rewardAdUnitId_android", &AdManager::rewardAdUnitId_android)
        .field("rewardAdUnitId_ios", &AdManager::rewardAdUnitId_ios)
        .field("rectangleAdUnitId_android", &AdManager::rectangleAdUnitId_android)
        .field("rectangleAdUnitId_ios", &AdManager::rectangleAdUnitId_ios);
}

// ---- start-up ----

void AdManager::awake() {
    // One wrapper drives the SDK for the run; a second one (a scene's own copy) stands aside, or
    // it would take the SDK's events away from the first.
    if (!isInstance()) {
        setEnabled(false);
        return;
    }
    const DeploymentSettings& settings = DeploymentSettings::current();
    const auto fill = [](std::string& field, const std::string& value) {
        if (field.empty()) field = value;
    };
    fill(bannerAdUnitId_android, settings.androidUnits.banner);
    fill(bannerAdUnitId_ios, settings.iosUnits.banner);
    fill(interAdUnitId_android, settings.androidUnits.interstitial);
    fill(interAdUnitId_ios, settings.iosUnits.interstitial);
    fill(rewardAdUnitId_android, settings.androidUnits.rewarded);
    fill(rewardAdUnitId_ios, settings.iosUnits.rewarded);
    fill(rectangleAdUnitId_android, settings.androidUnits.rectangle);
    fill(rectangleAdUnitId_ios, settings.iosUnits.rectangle);
    startSdk();
    gameObject().markSurviveSceneLoads();
}

engine::AdService* AdManager::ads() const {
    engine::Engine* engine = engine::Engine::find();
    return engine ? engine->platform().ads : nullptr;
}

void AdManager::startSdk() {
    engine::AdService* service = ads();
    if (!service) return;
    const engine::ComponentHandle<AdManager> self(this);
    service->initialize(DeploymentSettings::current().adSdkKey, [self] {
        if (AdManager* manager = self.get()) manager->onSdkStarted();
    });
}

void AdManager::onSdkStarted() {
    if (sdkStarted_) return; // a second start request answered again
    sdkStarted_ = true;
    // Analytics needs no start of its own here; the tracking permission is the iOS build's to ask.
    analyticsStarted_ = true;
    subscribeEvents();
    InitializeRectangleAds();
    InitializeBannerAds();
    LoadInterstitial();
    LoadRewardedAd();
    intermovieTime = 0.0f;
}

void AdManager::subscribeEvents() {
    const engine::ComponentHandle<AdManager> self(this);
    const auto forward = [self](void (AdManager::*event)(AdKind)) {
        return [self, event](AdKind kind) {
            if (AdManager* manager = self.get()) (manager->*event)(kind);
        };
    };
    engine::AdEvents events;
    events.onLoadFailed = forward(&AdManager::onAdLoadFailed);
    events.onDisplayed = forward(&AdManager::onAdDisplayed);
    events.onDisplayFailed = forward(&AdManager::onAdDisplayFailed);
    events.onHidden = forward(&AdManager::onAdHidden);
    events.onImpression = forward(&AdManager::onAdImpression);
    events.onRewardReceived = [self] {
        if (AdManager* manager = self.get()) manager->doReward();
    };
    ads()->setEvents(std::move(events));
}

const std::string& AdManager::unitId(AdKind kind) const {
    engine::Engine* engine = engine::Engine::find();
    const bool ios =
        engine && engine->platform().device && engine->platform().device->platformId() == "IPhonePlayer";
    switch (kind) {
    case AdKind::Banner:
        return ios ? bannerAdUnitId_ios : bannerAdUnitId_android;
    case AdKind::Rectangle:
        return ios ? rectangleAdUnitId_ios : rectangleAdUnitId_android;
    case AdKind::Interstitial:
        return ios ? interAdUnitId_ios : interAdUnitId_android;
    case AdKind::Rewarded:
        break;
    }
    return ios ? rewardAdUnitId_ios : rewardAdUnitId_android;
}

void AdManager::InitializeRectangleAds() {
    if (engine::AdService* service = ads()) service->load(AdKind::Rectangle, unitId(AdKind::Rectangle));
}

void AdManager::InitializeBannerAds() {
    // The banner's background is transparent: the ad view draws nothing around the ad.
    if (engine::AdService* service = ads()) service->load(AdKind::Banner, unitId(AdKind::Banner));
}

void AdManager::LoadInterstitial() {
    if (engine::AdService* service = ads()) service->load(AdKind::Interstitial, unitId(AdKind::Interstitial));
}

void AdManager::LoadRewardedAd() {
    if (engine::AdService* service = ads()) service->load(AdKind::Rewarded, unitId(AdKind::Rewarded));
}

// ---- ad views ----

void AdManager::LoadBanner() {
    if (!sdkStarted_) {
        startSdk();
        InitializeBannerAds();
    }
    if (engine::AdService* service = ads()) service->show(AdKind::Banner, unitId(AdKind::Banner));
}

void AdManager::HideBanner() {
    if (engine::AdService* service = ads()) service->hide(AdKind::Banner);
}

void AdManager::ShowRectangle() {
    engine::log::info("ShowMRec");
    if (engine::AdService* service = ads()) service->show(AdKind::Rectangle, unitId(AdKind::Rectangle));
    for (std::string_view name : RECTANGLE_BUTTONS)
        ToggleButtonState(name);
}

void AdManager::HideRectangle() {
    if (engine::AdService* service = ads()) service->hide(AdKind::Rectangle);
}

void AdManager::ToggleButtonState(std::string_view buttonName) {
    engine::GameObject* object = engine::Engine::current().scenes().find(buttonName);
    if (engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr)
        button->setInteractable(true);
}

// ---- interstitial ----

bool AdManager::IsInterstitialReady() const {
    const engine::AdService* service = ads();
    return service && service->isReady(AdKind::Interstitial);
}

engine::Sequence AdManager::ShowInterAD(AD_MODE mode) {
    runState().adMode = mode;
    if (intermovieTime > 0.0f || !IsInterstitialReady()) {
        changeScene();
        co_return;
    }
    HideRectangle();
    HideBanner();
    const engine::ComponentHandle<AdManager> self(this);
    co_await engine::nextFrame();
    if (!self) co_return;
    // the scene changes once the ad is on screen (or could not be shown): onAdDisplayed(Failed)
    if (engine::AdService* service = ads()) service->show(AdKind::Interstitial, unitId(AdKind::Interstitial));
}

void AdManager::changeScene() {
    HideRectangle();
    engine::GameObject* manager = engine::Engine::current().scenes().find(MANAGER_NAME);
    SceneExit* exit = manager ? manager->getComponent<SceneExit>() : nullptr;
    if (!exit) {
        engine::log::warn("AdManager: no GameOverManager on an object named Manager; the scene stays");
        return;
    }
    exit->leaveBy(runState().adMode);
}

// ---- rewarded video ----

void AdManager::playRewardMovie(int stage, int hintNo) {
    if (!hintManager) getHintObj();
    engine::startSequence(*this, showRewardedAd(stage, hintNo));
}

void AdManager::getHintObj() {
    for (engine::GameObject* panel : engine::Engine::current().scenes().findAllNamed(HINT_PANEL_NAME, true))
        if (HintGrant* hints = panel->getComponent<HintGrant>()) {
            hintManager = engine::ComponentHandle<HintGrant>(hints);
            return;
        }
}

engine::Sequence AdManager::showRewardedAd(int stage, int hintNo) {
    const engine::AdService* service = ads();
    if (!service || !service->isReady(AdKind::Rewarded)) co_return; // the player may tap again
    HideBanner();
    co_await engine::nextFrame();
    BgmManager::StopImmediately();
    PrevstageNo = stage;
    PrevhintNo = hintNo;
    engine::startSequence(*this, freeHint());
    if (engine::AdService* shown = ads()) shown->show(AdKind::Rewarded, unitId(AdKind::Rewarded));
}

engine::Sequence AdManager::freeHint() {
    // granted while the video plays, so closing it early still unlocks the hint
    co_await engine::wait(HINT_GRANT_SECONDS);
    if (!hintManager) getHintObj();
    if (HintGrant* hints = hintManager.get()) hints->setViewedHint(PrevstageNo, PrevhintNo);
}

void AdManager::doReward() {
    // the game never leaves portrait, so there is no orientation to restore
    if (PrevstageNo == Const::STAGE_SP) {
        playMusic(DUNGEON_BGM);
        HideBanner();
    } else {
        playMusic(MAIN_BGM);
    }
}

// ---- ad events ----

void AdManager::onAdLoadFailed(AdKind kind) {
    if (kind == AdKind::Interstitial) engine::delayCall(*this, RETRY_SECONDS, [this] { LoadInterstitial(); });
    if (kind == AdKind::Rewarded) engine::delayCall(*this, RETRY_SECONDS, [this] { LoadRewardedAd(); });
}

void AdManager::onAdDisplayed(AdKind kind) {
    if (kind != AdKind::Interstitial) return;
    LoadInterstitial();
    playMusic(MAIN_BGM);
    intermovieTime = adTime;
    changeScene();
}

void AdManager::onAdDisplayFailed(AdKind kind) {
    if (kind == AdKind::Rewarded) LoadRewardedAd();
    if (kind != AdKind::Interstitial) return;
    LoadInterstitial();
    playMusic(MAIN_BGM);
    changeScene();
}

void AdManager::onAdHidden(AdKind kind) {
    if (kind == AdKind::Interstitial) LoadInterstitial();
    if (kind != AdKind::Rewarded) return;
    LoadRewardedAd();
    doReward();
}

void AdManager::onAdImpression(AdKind kind) {
    if (!analyticsStarted_) return;
    if (engine::Analytics* analytics = engine::Engine::current().platform().analytics)
        analytics->sendEvent("ad_impression", {{"type", "impression"}, {"ad", engine::adKindName(kind)}});
}

// ---- play log ----

std::string AdManager::playLogName(int L_ID, int stage) {
    switch (L_ID) {
    case PLAY_START:
    case PLAY_CLEAR:
    case PLAY_GAME_OVER:
        return "ST_" + twoDigits(stage);
    case PLAY_HINT01:
    case PLAY_HINT02:
    case PLAY_HINT03:
        return "ST" + twoDigits(stage) + "_RW" + std::to_string(L_ID - PLAY_HINT01 + 1);
    default:
        return "event";
    }
}

void AdManager::SendPlayLog(int L_ID) {
    const std::string name = playLogName(L_ID, runState().stageNumber);
    engine::log::info("PLAYLOG name:" + name);
    engine::Analytics* analytics = engine::Engine::current().platform().analytics;
    if (!analytics) return;
    const auto progression = [](const char* status) {
        return nlohmann::json{{"type", "progression"}, {"status", status}};
    };
    switch (L_ID) {
    case PLAY_START:
        analytics->sendEvent(name, progression("start"));
        break;
    case PLAY_CLEAR:
        analytics->sendEvent(name, progression("complete"));
        break;
    case PLAY_GAME_OVER:
        analytics->sendEvent(name, progression("fail"));
        break;
    default:
        analytics->sendEvent(name, {{"type", "design"}, {"value", 1}});
        break;
    }
}

// ---- every frame ----

bool AdManager::CheckNetworkState() {
    engine::Engine* engine = engine::Engine::find();
    const engine::Reachability* reachability = engine ? engine->platform().reachability : nullptr;
    return !reachability || reachability->isReachable();
}

void AdManager::update() {
    const float step = static_cast<float>(engine::Engine::current().clock().deltaTime());
    if (intermovieTime > 0.0f) intermovieTime -= step;
    currentTime += step;
    if (currentTime > span) {
        CheckNetwork();
        engine::log::info(formatSeconds(span) + "秒経過");
        currentTime = 0.0f;
    }
    // the check is due then, even at a still screen
    engine::Engine::current().wakeWithin(span - currentTime);
}

void AdManager::CheckNetwork() {
    engine::GameObject* tagged = engine::Engine::current().scenes().findWithTag(NETWORK_CHECKER_TAG);
    // A newly loaded scene brings its own cover, hidden: it has to be shown again while offline.
    if (isNetworkNG && tagged && tagged != coverShownOn_.get()) isNetworkNG = false;
    NetWorkChecker* checker = tagged ? tagged->getComponent<NetWorkChecker>() : nullptr;
    if (!checker) return;
    const bool reachable = CheckNetworkState();
    if (!reachable && !isNetworkNG) {
        checker->Show();
        isNetworkNG = true;
        coverShownOn_ = tagged;
    } else if (reachable && isNetworkNG) {
        checker->Hide();
        isNetworkNG = false;
    }
}

ENGINE_REGISTER_COMPONENT(AdManager)
