// Bicubic (Catmull-Rom) building blocks of the bicubic resizes: the border-extrapolated padded
// plane and the 4x4 interpolation.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rux::c_utils {

// Row stride of the padded plane of a source `width` samples wide.
inline std::size_t padded_stride(uint32_t width) { return static_cast<std::size_t>(width) + 3; }
// Samples in the padded plane of a width x height source.
inline std::size_t padded_size(uint32_t width, uint32_t height) {
  return padded_stride(width) * (static_cast<std::size_t>(height) + 3);
}

// Extrapolates the border of a padded plane whose inner width x height samples (at padded
// position (x + 1, y + 1)) are stored: one border column on the left, two on the right, one row on
// top and two at the bottom, each 2 * nearer - next; corners the mean of both extrapolations.
// Needs width and height of at least 2.
void extrapolate_padded_border(float* padded, uint32_t width, uint32_t height);

// Stores src[y * width + x] * 2^-frac_bits at padded (x + 1, y + 1), then extrapolates the border.
void pad_u16_plane_to_float(const uint16_t* src, float* padded, uint32_t width, uint32_t height, uint32_t frac_bits);

// Integer part (truncated toward zero, low 32 bits) of 1024 x the Catmull-Rom value of a row-major
// 4x4 neighbourhood at fractions (fx, fy): rows interpolated at fx, the four results at fy.
int32_t catmull_rom_4x4(const float neighbourhood[16], float fy, float fx);

}  // namespace rux::c_utils
