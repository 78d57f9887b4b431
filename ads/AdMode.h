// Where the game goes once an interstitial is on screen, or at once when none may show.
#pragma once

enum class AD_MODE {
    RELOAD = 0, // play the current stage again
    SELECT = 1, // the stage select
    NEXT = 2,   // the next stage
};
