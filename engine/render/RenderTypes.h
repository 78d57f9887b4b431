// Plain values the drawing layer speaks: colours, sizes, rectangles and the quad of one draw call.
#pragma once

#include "engine/core/Color.h"

namespace engine {

// Colour components 0..1, straight (not premultiplied) alpha: the engine's one colour type.
using Rgba = Color;

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Screen pixels, origin at the top-left as the device reports them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct CanvasSize {
    float width = 0;
    float height = 0;
};

struct CanvasPoint {
    float x = 0;
    float y = 0;
};

// Canvas units, origin at the canvas's bottom-left, y up.
struct CanvasRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// One rectangle to draw, in canvas units (origin bottom-left, y up). The rectangle is
// width × height, scaled by scaleX/scaleY (a negative scale mirrors it), placed so that its
// pivot (0..1 across the rectangle, from its bottom-left) sits on `position`, and turned
// `rotation` degrees counter-clockwise about the pivot. The picture's colours are multiplied
// by `color`, its alpha by color.a × opacity (opacity: the enclosing opacity groups, already
// multiplied together by the caller).
struct DrawQuad {
    CanvasPoint position{};
    float width = 0;
    float height = 0;
    CanvasPoint pivot{0.5f, 0.5f};
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    Rgba color{1, 1, 1, 1};
    float opacity = 1;
};

// Where a frame is drawn. A window shows frames drawn at its own resolution; screenshots read the
// canvas, a picture of the canvas's own size in pixels (one unit, one pixel). Headless, both are
// the canvas.
enum class FrameTarget { Screen, Canvas };

} // namespace engine
