// The one flag that says the screen changed since it was last drawn. Anything that changes
// what is shown (a move, a fade, a picture or text change, an object shown or hidden) raises
// it; the frame loop draws only when it is raised, so a still screen costs no CPU.
#pragma once

namespace engine {

void requestRedraw();
bool redrawRequested();
void clearRedrawRequest();

} // namespace engine
