// How a run of the game begins: from the start scene, as the app launches, or straight in a
// named scene (development and playscripts), as if the player had come through the title.
#pragma once

#include <string>

namespace engine {
class Engine;
}

// The scene the app opens with: the splash.
inline constexpr const char* START_SCENE = "start";

void launchGame(engine::Engine& engine);
void launchGameInto(engine::Engine& engine, const std::string& scene);
