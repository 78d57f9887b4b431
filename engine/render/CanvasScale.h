// How the reference canvas meets a screen: its size in canvas units and where it lands in a window.
#pragma once

#include "engine/render/RenderTypes.h"

namespace engine {

constexpr float REFERENCE_WIDTH = 1080;
constexpr float REFERENCE_HEIGHT = 1920;

// The longest side of the canvas is at most this many times its shortest: a window or screen of
// a more extreme shape gets bars instead of a canvas of millions of pixels.
constexpr float MAX_ASPECT = 4;

// The canvas size in reference units for a screen, blending between keeping the reference
// width (match 0) and keeping the reference height (match 1) on a logarithmic scale, so the
// canvas has the screen's shape (within MAX_ASPECT; the letterbox bars the rest).
CanvasSize canvasSizeFor(PixelSize screen, float matchWidthOrHeight);

// A rectangle in window pixels, origin top-left.
struct Viewport {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The largest rectangle of the canvas's shape centred in a window, bars on the spare sides.
Viewport letterbox(CanvasSize canvas, PixelSize window);

// A window pixel (top-left origin) in canvas units (bottom-left origin, y up); points in the
// bars fall outside 0..canvas size.
CanvasPoint windowToCanvas(CanvasPoint windowPixel, CanvasSize canvas, const Viewport& viewport);
// The way back: a canvas point as a window pixel.
CanvasPoint canvasToWindow(CanvasPoint canvasPoint, CanvasSize canvas, const Viewport& viewport);

} // namespace engine
