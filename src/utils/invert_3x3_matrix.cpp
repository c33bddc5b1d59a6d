#include "rux/utils/invert_3x3_matrix.h"

extern "C" void invert_3x3_matrix(const float m[9], float out[9]) {
  if (m == nullptr || out == nullptr) return;

  // Evaluated left to right in single precision, term by term.
  const float det = m[0] * m[4] * m[8] - m[0] * m[5] * m[7] + m[5] * m[1] * m[6] - m[1] * m[3] * m[8] -
                    m[4] * m[2] * m[6] + m[3] * m[2] * m[7];

  // A near-zero determinant keeps its sign and is held at 1e-6 in magnitude; -0 counts as positive.
  float scale;
  if (det >= 0.0f && det < 1e-6f) {
    scale = 1e6f;
  } else if (det > -1e-6f && det < 0.0f) {
    scale = -1e6f;
  } else {
    scale = 1.0f / det;
  }

  out[0] = (m[4] * m[8] - m[5] * m[7]) * scale;
  out[1] = (m[2] * m[7] - m[1] * m[8]) * scale;
  out[2] = (m[1] * m[5] - m[2] * m[4]) * scale;
  out[3] = (m[5] * m[6] - m[3] * m[8]) * scale;
  out[4] = (m[0] * m[8] - m[2] * m[6]) * scale;
  out[5] = (m[2] * m[3] - m[0] * m[5]) * scale;
  out[6] = (m[3] * m[7] - m[4] * m[6]) * scale;
  out[7] = (m[1] * m[6] - m[0] * m[7]) * scale;
  out[8] = (m[0] * m[4] - m[1] * m[3]) * scale;
}
