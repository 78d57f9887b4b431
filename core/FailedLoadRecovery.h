// Where the player goes when a scene change asks for a scene that does not load (a stage not made
// yet, a broken file): somewhere playable, never under a stage title that stays up for good.
#pragma once

namespace engine {
class SceneManager;
}

// From a stage or one of its rooms, on to the select screen. From any other screen, or when the
// select screen itself does not load, the asking scene stays, with the stage title taken down and
// the stage choice open again. The loader's reason is in the log either way.
void recoverFromFailedLoads(engine::SceneManager& scenes);
