#pragma once
// Rows of 32-bit pixels (0xAARRGGBB words) copied or blended straight onto an output that lies
// in memory, for a picture drawn unscaled: the same pixels as the software renderer draws,
// without its per-pixel loop.

#include <cstdint>

namespace engine::pixels {

/// Blends `count` pixels of `src` (alpha not premultiplied) over `dst` as the software
/// renderer blends a picture onto an output in the same channel order: a clear pixel leaves
/// the output as it is, an opaque one replaces it, and any other gives each channel
/// `(s · a >> 8) + (d · (255 − a) >> 8)` (the alpha byte `(s · 255 >> 8) + (d · (255 − a) >> 8)`).
void blendRow(const std::uint32_t* src, std::uint32_t* dst, int count);

/// Copies `count` pixels of `src` onto `dst`, keeping only the bits in `keep` (an output
/// without alpha keeps the colour channels and clears the rest, as the renderer does).
void copyRow(const std::uint32_t* src, std::uint32_t* dst, int count, std::uint32_t keep);

/// True when the rows above come out exactly as the platform's software renderer draws a
/// 0xAARRGGBB picture onto an output of `outputFormat` (a pixel format of the platform
/// layer): checked once per format, on a picture with every alpha over varied colours.
bool matchRenderer(std::uint32_t outputFormat);

}  // namespace engine::pixels
