// Every value that lasts for one run of the game and no longer: in memory only (progress is in the
// store), the same for every scene and for none. A launch starts it afresh as a whole, so an app
// opened again in the same process (a playscript's later `start`) inherits nothing from the last run.
// A value that a later part of the game keeps for the run belongs here too.
#pragma once

#include "ads/AdMode.h"

#include <string>

// Seconds between two interstitials of the game-over flow and the in-stage menu.
inline constexpr float INTER_AD_INTERVAL = 21.0f;

struct RunState {
    // the stage
    int stageNumber = 1;     // the stage being played or about to load (25: the special stage)
    bool isSelected = false; // a stage has been chosen and its transition runs: later choices wait

    // the interstitial cadence of the ways out of a stage
    float intermovieTime = INTER_AD_INTERVAL; // seconds since the last one; the first may show at once
    int InterAdCount = 0;                     // uses of the in-stage menu's retry and other stage

    // the ad wrapper
    AD_MODE adMode = AD_MODE::RELOAD; // where the interstitial being shown leads

    // drags
    std::string dragText; // a shared drag label, kept for scenes and tools; the game does not read it
};

// The run's values; they exist before any scene does.
RunState& runState();
// Back to the values of a fresh process: every launch begins with it.
void resetRunState();
