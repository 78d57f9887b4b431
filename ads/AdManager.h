// The game's one wrapper around the ad service and analytics: ad views, the interstitial with
// its cool-down, the rewarded video that unlocks a hint, play logs, and the offline cover.
#pragma once

#include "ads/AdMode.h"
#include "ads/HintGrant.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SingletonComponent.h"
#include "engine/time/Sequence.h"

#include <array>
#include <string>
#include <string_view>

class AdManager : public engine::SingletonComponent<AdManager> {
    ENGINE_COMPONENT(AdManager)
public:
    // play-log identifiers
    static constexpr int PLAY_START = 1;
    static constexpr int PLAY_CLEAR = 3;
    static constexpr int PLAY_HINT01 = 4;
    static constexpr int PLAY_HINT02 = 5;
    static constexpr int PLAY_HINT03 = 6;
    static constexpr int PLAY_GAME_OVER = 7;

    // Seconds between a failed load and the next try.
    static constexpr double RETRY_SECONDS = 3.0;
    // Seconds after a rewarded video starts at which its hint is granted, watched to the end or not.
    static constexpr double HINT_GRANT_SECONDS = 1.5;
    static constexpr std::string_view NETWORK_CHECKER_TAG = "NetWorkChecker";
    static constexpr std::string_view HINT_PANEL_NAME = "HintPanel";
    static constexpr std::string_view MANAGER_NAME = "Manager";
    static constexpr std::string_view MAIN_BGM = "BGM192_take2";
    static constexpr std::string_view DUNGEON_BGM = "s_SP_dungeon";
    // The panel buttons that become tappable once the medium rectangle is up.
    static constexpr std::array<std::string_view, 3> RECTANGLE_BUTTONS = {"ButtonRetry", "ButtonOther",
                                                                          "ButtonHint"};

    // Ad unit identifiers, from the deployment settings unless the scene sets them. The Android
    // ones serve every platform but iOS.
    std::string bannerAdUnitId_android, bannerAdUnitId_ios;
    std::string interAdUnitId_android, interAdUnitId_ios;
    std::string rewardAdUnitId_android, rewardAdUnitId_ios;
    std::string rectangleAdUnitId_android, rectangleAdUnitId_ios;

    // state
    float intermovieTime = 21.0f; // interstitial cool-down left; 0 once the SDK has started
    float adTime = 21.0f;         // the cool-down after each shown interstitial
    float span = 1.0f;            // seconds between network checks
    float currentTime = 0.0f;     // since the last network check
    bool isNetworkNG = false;     // the offline cover is shown
    engine::ComponentHandle<HintGrant> hintManager; // the scene's hint service
    int PrevstageNo = 1;
    int PrevhintNo = 1;

    static void describe(engine::TypeBuilder<AdManager>& t);

    // Starts the SDK first when it has not started, then shows the banner.
    void LoadBanner();
    void HideBanner();
    // Shows the medium rectangle and makes the result panel's buttons tappable.
    void ShowRectangle();
    void HideRectangle();
    // Run by the caller: shows an interstitial unless cooling down or none is ready, and leaves the
    // scene by `mode` (once the ad is on screen, or at once without one).
    engine::Sequence ShowInterAD(AD_MODE mode);
    // A rewarded video for hint `hintNo` of `stage` (25 and 0 for the special stage's hint).
    void playRewardMovie(int stage, int hintNo);
    void SendPlayLog(int L_ID);
    bool IsInterstitialReady() const;
    // True unless the device reports no network.
    static bool CheckNetworkState();
    // The analytics event name of a play log for a stage ("ST_05", "ST05_RW1", "event").
    static std::string playLogName(int L_ID, int stage);

    // The ad views and the first loads, once the SDK has started.
    void InitializeRectangleAds();
    void InitializeBannerAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    // After a rewarded video: the music of the place the player is in.
    void doReward();
    // Hands over to the scene's way out (its GameOverManager) by the ad mode.
    void changeScene();
    void CheckNetwork();
    void getHintObj();
    void ToggleButtonState(std::string_view buttonName);

    void awake() override;
    void update() override;

private:
    engine::AdService* ads() const;
    void startSdk();
    void onSdkStarted();
    void subscribeEvents();
    void onAdLoadFailed(engine::AdKind kind);
    void onAdDisplayed(engine::AdKind kind);
    void onAdDisplayFailed(engine::AdKind kind);
    void onAdHidden(engine::AdKind kind);
    void onAdImpression(engine::AdKind kind);
    // The platform's identifier of each kind of unit.
    const std::string& unitId(engine::AdKind kind) const;
    engine::Sequence showRewardedAd(int stage, int hintNo);
    engine::Sequence freeHint();

    bool sdkStarted_ = false;
    bool analyticsStarted_ = false;
    // The tagged cover the offline state was last shown on; another scene's cover starts hidden.
    engine::ObjectHandle coverShownOn_;
};
