// The game-over panel with its bad ends, and every way out of a stage, each with its interstitial rule.
#pragma once

#include "ads/AdMode.h"
#include "ads/SceneExit.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ClearManager;

class GameOverManager : public engine::Component, public SceneExit {
    ENGINE_COMPONENT(GameOverManager)
public:
    static constexpr std::string_view HEADER_TAG = "GO/headertext";
    static constexpr std::string_view TITLE_BGM = "BGM192_take2";
    // The menu's retry and other-stage actions offer an interstitial on every this-many uses.
    static constexpr int MENU_AD_EVERY = 3;
    // The last regular stage: the next-stage action past it goes to the special stage, without an ad.
    static constexpr int LAST_REGULAR_STAGE = 24;
    // The first stage that may be entered through an interstitial by the next-stage action.
    static constexpr int FIRST_NEXT_STAGE_WITH_AD = 3;
    // The panel actions offer no interstitial on this stage.
    static constexpr int FIRST_STAGE_WITH_AD = 2;

    engine::ObjectHandle gameOverPanel;
    engine::ObjectHandle gameOverImage; // an Image
    engine::ComponentHandle<engine::Button> btnGoShareTwitter;
    engine::ComponentHandle<engine::Button> btnGoShareLine;
    engine::ComponentHandle<engine::Text> HeaderText;   // tagged "GO/headertext" when not set
    engine::ComponentHandle<ClearManager> clearManager; // on the object tagged "Manager" when not set
    // Shown once a way out is taken, so the room takes no taps while the panels are gone and the
    // scene has not changed yet (may be absent).
    engine::ObjectHandle tapBlocker;
    // Laid out in older scenes; nothing reads them.
    engine::ObjectHandle preMovieAdPanel;
    engine::ObjectHandle preMovieAdImage1;
    engine::ObjectHandle preMovieAdImage2;

    // A leave action has been taken in this scene: later taps on any way out are ignored, so one
    // scene change (and at most one interstitial) follows.
    bool isLeaving = false;

    static void describe(engine::TypeBuilder<GameOverManager>& t);

    // The picture of a bad end (1–12); the same in every language.
    static std::string gameOverImagePath(int id);

    void awake() override;
    void update() override;

    // Shows the game-over panel for a bad end (1–12, chosen by the stage script).
    void showGameOver(int endId);
    void setEndImage(int id);
    void setGameOverImage(engine::Sprite picture);
    void getHeaderText();

    // The ways out (buttons of the game-over and clear panels, the in-stage menu, the special stage).
    void OnTapRetryStage();
    void OnTapOtherStage();
    void OnTapNext();
    void OnTapRetryStageFromMenu();
    void OnTapOtherStageFromMenu();
    void OnTapOtherStageSP();
    // The panel's hint button, after the MenuManager.onTapHint that the scene binds before it (the
    // hint panel opens over the game over): the rectangle ad goes.
    void onTapDvdHint();
    void OnTapNext_Old();
    void onFromGO();

    bool isNetworkOn() const;
    static bool isClearedSP();

    // The scene changes; the ad wrapper calls them once its interstitial is on screen, or at once
    // when none may show.
    void reload() override;
    void selectScene() override;
    void nextScene() override;

    engine::Sequence nextStage();
    engine::Sequence forceSPStage();
    engine::Sequence showInterAdMovie();
    engine::Sequence showInterAdMovieSelect();
    engine::Sequence showInterAdMovieNext();

    // Takes the leave latch and covers the room; false when another way out was already taken.
    bool startLeaving();

private:
    void setShareActions();
    // Starts the interstitial for `mode` when `allowed` and the wrapper has one ready, else runs
    // `withoutAd`.
    void leaveWithInterstitial(bool allowed, AD_MODE mode, std::function<void()> withoutAd);
    // The panel's retry and other stage: not on stage 1, and only online.
    bool panelAdAllowed() const;
    // The menu's: on every third use, online or not.
    bool menuAdAllowed() const;
    engine::Sequence showInterAd(AD_MODE mode);
    std::optional<float> headerLaidOutScaleY_;
};
