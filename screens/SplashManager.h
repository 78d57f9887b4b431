// The maker's splash on the start scene: the picture fades in, dims, and its canvas hides over the
// title, which has loaded behind it meanwhile. The manager survives scene loads to do that.
#pragma once

#include "engine/scene/SingletonComponent.h"
#include "engine/time/Sequence.h"

class SplashManager : public engine::SingletonComponent<SplashManager> {
    ENGINE_COMPONENT(SplashManager)
public:
    engine::ObjectHandle canvasSplash; // the splash canvas; "CanvasSplash" when not set
    engine::ObjectHandle panelSplash;  // the picture panel with its CanvasGroup; "SplashPanel" when not set
    bool isShowedSplash = false;       // played once in this run (a scene may preset it)

    static void describe(engine::TypeBuilder<SplashManager>& t) {
        t.field("canvasSplash", &SplashManager::canvasSplash)
            .field("panelSplash", &SplashManager::panelSplash)
            .field("isShowedSplash", &SplashManager::isShowedSplash);
        t.handler("FadeIn", &SplashManager::FadeIn).handler("hide", &SplashManager::hide);
    }

    static constexpr const char* CANVAS_NAME = "CanvasSplash";
    static constexpr const char* PANEL_NAME = "SplashPanel";

    void awake() override;
    // Fades the picture in over 1.5 s, dims it to 0.3 over 1.2 s, then ends the splash.
    void FadeIn();
    // Hides the splash canvas (also the skip); nothing when there is none.
    void hide();
    engine::Sequence endFade();

private:
    void setPanelAlpha(float alpha);
};
