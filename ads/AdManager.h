// The game's one wrapper around the ad service and analytics: ad views, the interstitial with
// its cool-down, the rewarded video that unlocks a hint, play logs, and the offline cover.
#pragma once

#include "core/SingletonComponent.h"
#include "engine/time/Sequence.h"

#include <string>

class HintManager;

class AdManager : public SingletonComponent<AdManager> {
    ENGINE_COMPONENT(AdManager)
public:
    enum class AD_MODE { RELOAD = 0, SELECT = 1, NEXT = 2 };

    // play-log identifiers
    static constexpr int PLAY_START = 1;
    static constexpr int PLAY_CLEAR = 3;
    static constexpr int PLAY_HINT01 = 4;
    static constexpr int PLAY_HINT02 = 5;
    static constexpr int PLAY_HINT03 = 6;
    static constexpr int PLAY_GAME_OVER = 7;

    static AD_MODE AdMode;

    // state
    float intermovieTime = 21.0f;
    float adTime = 21.0f;
    float span = 1.0f;
    float currentTime = 0.0f;
    bool isNetworkNG = false;
    int PrevstageNo = 1;
    int PrevhintNo = 1;

    static void describe(engine::TypeBuilder<AdManager>& t);

    void LoadBanner();
    void HideBanner();
    void ShowRectangle();
    void HideRectangle();
    engine::Sequence ShowInterAD(AD_MODE mode);
    void playRewardMovie(int stage, int hintNo);
    void SendPlayLog(int L_ID);
    bool IsInterstitialReady() const;
    static bool CheckNetworkState();
    // The analytics event name of a play log for the current stage ("ST_05", "ST05_RW1", "event").
    static std::string playLogName(int L_ID, int stage);

    void awake() override;
    void update() override;
};
