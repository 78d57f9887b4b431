// What the ad wrapper asks of the scene it leaves behind an interstitial: the scene's ways out, one
// per ad mode. The scene's game-over flow provides them, on the object named "Manager".
#pragma once

#include "ads/AdMode.h"

class SceneExit {
public:
    virtual ~SceneExit() = default;

    virtual void reload() = 0;      // the current stage again
    virtual void selectScene() = 0; // the stage select
    virtual void nextScene() = 0;   // the stage now current, through its title

    // The way out for `mode`.
    void leaveBy(AD_MODE mode);
};
