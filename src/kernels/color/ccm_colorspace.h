// Moving colour correction matrices between the RGB spaces of media formats: each matrix m, given
// in the space of a source colour-space code, becomes A x B x m, where B takes the source space to
// CIE XYZ and A takes XYZ to the target space (codes of the media-format colour-space fields).
#pragma once

#include <cstdint>

namespace ns_media_format {

// Replaces each of the `count` row-major 3x3 matrices by T x m, T = A(target) x B(source) in
// double, the sums formed in double and stored as float. count <= 0 does nothing.
void adapt_ccm_colorspace(float* matrices, int count, uint32_t target, uint32_t source);

// The identity into each of the `count` matrices; count <= 0 does nothing.
void set_unit_matrix(float* matrices, int count);

}  // namespace ns_media_format
