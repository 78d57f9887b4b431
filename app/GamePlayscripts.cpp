#include "app/GamePlayscripts.h"

#include "screens/GameLaunch.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"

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
