#include "engine/core/Redraw.h"

namespace engine {
namespace {
bool redrawFlag = true;
}

void requestRedraw() { redrawFlag = true; }
bool redrawRequested() { return redrawFlag; }
void clearRedrawRequest() { redrawFlag = false; }

} // namespace engine
