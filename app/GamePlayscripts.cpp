#include "app/GamePlayscripts.h"

#include "screens/GameLaunch.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"
#include "text/Const.h"

bool GamePlayscripts::launch(engine::Engine& engine) {
    return launchGame(engine);
}

bool GamePlayscripts::launchInto(engine::Engine& engine, const std::string& scene) {
    return launchGameInto(engine, scene);
}

std::string GamePlayscripts::currentMusic() const {
    return BgmManager::currentTuneName();
}

std::string GamePlayscripts::soundKey(const std::string& assetPath) const {
    return SoundControl::soundKeyOf(assetPath);
}

std::vector<std::pair<std::string, int>> GamePlayscripts::progressAt(int reached) const {
    // stages cleared in order from the pseudo-stage 0; past stage 1 the how-to has been seen
    std::vector<std::pair<std::string, int>> store;
    for (int stage = 0; stage < reached; ++stage)
        store.emplace_back(std::string(Const::KEY_CLEARED_SCENE) + std::to_string(stage), 1);
    if (reached > 1) store.emplace_back(std::string(Const::KEY_SHOW_HOWTO), 1);
    return store;
}

int GamePlayscripts::maxProgress() const {
    return Const::STAGE_SP + 1;
}

std::string GamePlayscripts::homeScene() const {
    return std::string(Const::SCENE_SELECT);
}

std::vector<std::string> GamePlayscripts::wayHomeHandlers() const {
    // the panels first (an ad, a pop-up, the hint), then the ways out of a stage, of the special
    // stage (its menu, the retry box's select button) and of the screens
    return {std::string(HouseAdService::CLOSE_HANDLER),
            "onTapItemGetOk",
            "HintManager.onCloseHint",
            "ClearManager.OnTapNext",
            "GameOverManager.OnTapOtherStage",
            "MenuManager.onTapOther",
            "MenuManager.onOpenMenu",
            "GameOverManager.OnTapOtherStageFromMenu",
            "SPMenuManager.onTapRetry",
            "SpAction.onPushStart",
            "TitleManager.OnTapCancel",
            "TitleManager.onTapStart",
            "ItemLibraryManager.onTapHome",
            "EndingManager.onTapReviewNG",
            "EndingManager.onTapNewInfoContinue",
            "EndingManager.onTapContinued"};
}
