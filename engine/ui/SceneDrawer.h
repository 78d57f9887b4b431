// Draws the loaded scenes' pictures and texts, back to front, in the order hit testing uses.
#pragma once

namespace engine {

class Renderer;
class SceneManager;

void drawScenes(Renderer& renderer, SceneManager& scenes);

} // namespace engine
