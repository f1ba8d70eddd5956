#pragma once
// Widgets as triangles: images with their fills, and texts laid out in their rectangles.

#include "platform/render/device.h"
#include "platform/render/fonts.h"
#include "platform/ui/ui.h"

namespace nl::gpu {

/// Draws a canvas and every shown widget below it, parents first. Screen canvases use screen
/// pixels with `viewProj` an orthographic projection; world canvases stand where their widgets are.
/// Returns the number of draw calls.
int drawCanvas(Canvas& canvas, Device& device, Fonts& fonts, const mat4& viewProj);

}  // namespace nl::gpu
