#include "core/GameLaunch.h"

#include "engine/Engine.h"

void launchGame(engine::Engine& engine) { engine.scenes().loadSceneNow(START_SCENE); }

void launchGameInto(engine::Engine& engine, const std::string& scene) { engine.scenes().loadSceneNow(scene); }
