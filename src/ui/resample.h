#pragma once

#include <cstddef>
#include <string>

// The picture resampling of ui::readScaled lives in a module of its own (libvips and what it needs),
// which the program loads the first time a picture must be resampled, so that a start whose
// pictures are all at their shown sizes maps none of it.

// The module's one entry point: reads the picture file at `path` and resizes it to exactly
// width x height with Lanczos3 (`lanczos3` nonzero) or bicubic. Its 8-bit pixels, rows packed, go
// into `pixels`, which holds width * height * 4 bytes; `*bands` is 3 (RGB) or 4 (RGBA). On failure it
// returns false with the reason in `message` (NUL-terminated, cut to `messageSize` bytes).
extern "C" {
using PosResample = bool (*)(const char* path, int width, int height, int lanczos3, unsigned char* pixels,
                             int* bands, char* message, std::size_t messageSize);
}

namespace ui {

// Loads the module file and finds its entry point. Throws std::runtime_error beginning "the image
// library could not be loaded: " with the loader's reason when the file is missing or is not the
// module.
PosResample openResampleModule(const std::string& file);

}  // namespace ui
