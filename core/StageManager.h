// The run-wide keeper of the stage being played: its number, the latch that lets one stage choice
// through while the transition into it runs, and the record of which stages are cleared.
#pragma once

#include "engine/scene/SingletonComponent.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"
#include "run/RunState.h"

class StageManager : public engine::SingletonComponent<StageManager> {
    ENGINE_COMPONENT(StageManager)
public:
    static void describe(engine::TypeBuilder<StageManager>& t) {
        t.handler("onTapStage", &StageManager::onTapStage)
            .handler("onTapSp", &StageManager::onTapSp)
            .handler("reloadState", &StageManager::reloadState);
    }

    // The run's state, the same for every instance and for none.
    static int StageNumber() { return runState().stageNumber; }
    static void StageNumber(int stage) { runState().stageNumber = stage; }
    static bool isSelected() { return runState().isSelected; }
    static void isSelected(bool selected) { runState().isSelected = selected; }

    static void selectStage(int stage);
    // Progress is in the store, readable without an instance.
    static bool isCleared(int stage);
    static void clearStage(int stage);

    // Stage windows of the select screen; only the first choice gets through the latch.
    void onTapStage(int stage);
    // The special-stage button: open once stage 24 is cleared.
    void onTapSp();
    void reloadState(int stage);
    engine::Sequence showBanner();

    // Start-up: clears the latch, starts the title music, and survives scene loads when it is the
    // instance. A later one in another scene lives with its scene on the same shared state.
    void awake() override;
};
