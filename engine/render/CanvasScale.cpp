#include "engine/render/CanvasScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasSize canvasSizeFor(PixelSize screen, float matchWidthOrHeight) {
    if (screen.width <= 0 || screen.height <= 0) return {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A screen of a more extreme shape is treated as the largest rectangle of the bound inside it.
    const float w =
        std::min(static_cast<float>(screen.width), static_cast<float>(screen.height) * MAX_ASPECT);
    const float h =
        std::min(static_cast<float>(screen.height), static_cast<float>(screen.width) * MAX_ASPECT);
    const float logScale = std::lerp(std::log2(w / REFERENCE_WIDTH), std::log2(h / REFERENCE_HEIGHT), match);
    const float scale = std::exp2(logScale);
    return {w / scale, h / scale};
}

Viewport letterbox(CanvasSize canvas, PixelSize window) {
    const float w = static_cast<float>(window.width);
    const float h = static_cast<float>(window.height);
    if (canvas.width <= 0 || canvas.height <= 0) return {0, 0, w, h};
    const float scale = std::min(w / canvas.width, h / canvas.height);
    const float vw = canvas.width * scale;
    const float vh = canvas.height * scale;
    return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

CanvasPoint windowToCanvas(CanvasPoint windowPixel, CanvasSize canvas, const Viewport& viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return {};
    const float x = (windowPixel.x - viewport.x) / viewport.width * canvas.width;
    const float yDown = (windowPixel.y - viewport.y) / viewport.height * canvas.height;
    return {x, canvas.height - yDown};
}

CanvasPoint canvasToWindow(CanvasPoint canvasPoint, CanvasSize canvas, const Viewport& viewport) {
    if (canvas.width <= 0 || canvas.height <= 0) return {};
    return {viewport.x + canvasPoint.x / canvas.width * viewport.width,
            viewport.y + (canvas.height - canvasPoint.y) / canvas.height * viewport.height};
}

} // namespace engine
