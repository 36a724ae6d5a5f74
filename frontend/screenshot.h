// Pictures of the game without any display: the frame drawn by the software renderer into a
// surface of the canvas size, and written as PNG.
#pragma once

#include <filesystem>

#include "frontend/scene_renderer.h"
#include "frontend/sdl_handles.h"

namespace frontend {

// The frame the world shows now, 540 x 960. Needs an SdlSession; throws FrontendError.
SurfacePtr renderOffscreen(const engine::World& world, const RenderSetup& setup);

// Runs `frames` ticks, draws the frame and writes it to `file`. Throws FrontendError naming the
// file when it cannot be written.
void writeScreenshot(engine::World& world, const RenderSetup& setup, int frames,
                     const std::filesystem::path& file);

}  // namespace frontend
