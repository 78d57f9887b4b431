#include "app/GamePlayscripts.h"

#include "core/GameLaunch.h"

void GamePlayscripts::launch(engine::Engine& engine) { launchGame(engine); }

void GamePlayscripts::launchInto(engine::Engine& engine, const std::string& scene) { launchGameInto(engine, scene); }

std::string GamePlayscripts::currentMusic() const { return "none"; }

std::string GamePlayscripts::soundKey(const std::string& assetPath) const {
    const size_t slash = assetPath.rfind('/');
    return slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
}
