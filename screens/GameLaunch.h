// How a run of the game begins: from the start scene, as the app launches, or straight in a
// named scene (development and playscripts), as if the player had come through the title.
#pragma once

#include <string>

namespace engine {
class Engine;
}

// The scene the app opens with: the splash.
inline constexpr const char* START_SCENE = "start";

// Both launches start a fresh run (RunState), see that a later scene change to a scene that does
// not load leaves the player somewhere playable, and say whether the scene asked for opened; when
// it did not, the loader's reason is logged and in the engine's SceneManager::lastError().
bool launchGame(engine::Engine& engine);
// Opens `scene` as a player who came through the title would find it: the title has chosen the
// language and left its long-lived managers behind, a StageManager exists, and for a stage scene
// ("stage7", a room "stage10-2", "sp") that stage is the current one, picked as on the select screen.
bool launchGameInto(engine::Engine& engine, const std::string& scene);
