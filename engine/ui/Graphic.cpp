#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::setColor(Color c) {
    if (color == c) return;
    color = c;
    markDirty();
}

} // namespace engine
