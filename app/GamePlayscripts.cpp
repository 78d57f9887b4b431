#include "app/GamePlayscripts.h"

#include "core/GameLaunch.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"

void GamePlayscripts::launch(engine::Engine& engine) { launchGame(engine); }

void GamePlayscripts::launchInto(engine::Engine& engine, const std::string& scene) { launchGameInto(engine, scene); }

std::string GamePlayscripts::currentMusic() const { return BgmManager::currentTuneName(); }

std::string GamePlayscripts::soundKey(const std::string& assetPath) const { return SoundControl::soundKeyOf(assetPath); }
