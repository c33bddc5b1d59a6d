/*
 * Moves colour correction matrices from one RGB space to another by premultiplying each with one
 * fixed 3x3 transform. source_matrix picks, by colour-space code, the matrix applied first to the
 * stored values, and target_matrix picks the one applied after it. Their product T is formed once
 * per call in double and then multiplied onto each 9-float block in turn. Codes missing from the
 * switches fall back to the same pair as code 48. set_unit_matrix resets blocks to identity.
 */
#include "kernels/color/ccm_colorspace.h"

#include <algorithm>

#include "utils/blocks_utils.h"

namespace ns_media_format {

namespace {

using Matrix = double[9];

// RGB to CIE XYZ (D65) and back, per primaries.
constexpr Matrix kM709 = {0.4123865633,  0.3575914909,  0.1804504912, 0.2126368217, 0.7151829818,
                          0.07218019648, 0.01933062015, 0.1191971636, 0.950372587};
constexpr Matrix kM709i = {3.241003233,   -1.537398969,  -0.498615882,  -0.9692242522, 1.875929984,
                           0.04155422634, 0.05563941985, -0.2040112061, 1.057148977};
constexpr Matrix kM2020 = {0.6369535068,  0.1446191847, 0.1688558539, 0.262698339, 0.6780087658, 0.05929289527, 0,
                           0.02807313585, 1.060827235};
constexpr Matrix kM2020i = {1.716663428,  -0.3556733197, -0.2533680879,  -0.6666738362, 1.61645574,
                            0.0157682971, 0.01764248178, -0.04277697638, 0.942243281};
constexpr Matrix kMEbu = {0.4305499406,  0.3415566344,  0.1783219704, 0.2220023131, 0.7066688987,
                          0.07132878817, 0.02018202846, 0.1295559648, 0.9391623776};
constexpr Matrix kMEbui = {3.063388645,   -1.393402708,  -0.475828018,  -0.9692242522, 1.875929984,
                           0.04155422634, 0.06787259346, -0.2288381976, 1.069271513};
constexpr Matrix kMAdb = {0.5766680924, 0.185561949,   0.188198504,   0.2973444851, 0.6273761133,
                          0.0752794016, 0.02703131683, 0.07069026628, 0.9911787877};
constexpr Matrix kMAdbi = {2.041591269,   -0.5650079056, -0.344731919,  -0.9692242522, 1.875929984,
                           0.04155422634, 0.01344643389, -0.1183813494, 1.015337587};
constexpr Matrix kMP3 = {0.4865685657,  0.2656727395, 0.1981872403, 0.2289734427, 0.6917516612, 0.0792748961, 0,
                         0.04511423878, 1.043786132};
// XYZ to the LMS of the constant-intensity (ICtCp) representation.
constexpr Matrix kMLms = {0.3592939804,  0.6975903042,   -0.03588350273, -0.1920709333, 1.100457287,
                          0.07539019447, 0.007083236521, 0.07483195216,  0.8434526815};

// Codes 84 and 128 return the same matrix here as in source_matrix (kMLms and kMP3). Code 240
// returns the forward kM709 rather than an inverse.
const double* target_matrix(uint32_t code) {
  switch (code) {
    case 32:
      return kMEbui;
    case 48:
      return kM709i;
    case 64:
    case 80:
      return kM2020i;
    case 84:
      return kMLms;
    case 128:
      return kMP3;
    case 144:
      return kMAdbi;
    case 240:
      return kM709;
    default:
      // Any unlisted code is treated as code 48.
      return kM709i;
  }
}

const double* source_matrix(uint32_t code) {
  switch (code) {
    case 32:
      return kMEbu;
    case 48:
      return kM709;
    case 64:
    case 80:
      return kM2020;
    case 84:
      return kMLms;
    case 128:
      return kMP3;
    case 144:
      return kMAdb;
    case 240:
      return kM709;
    default:
      // Any unlisted code is treated as code 48, so two unknown codes give T = kM709i x kM709.
      return kM709;
  }
}

}  // namespace

void adapt_ccm_colorspace(float* matrices, int count, uint32_t target, uint32_t source) {
  // Returns before T is built, leaving the buffer untouched, when count is zero or negative.
  if (count <= 0) return;
  double t[9];
  jeb_rux_block_utils::mmult3x3(t, target_matrix(target), source_matrix(source));
  for (int k = 0; k < count; ++k) {
    // Matrices are packed back to back, 9 floats each, so the buffer must hold 9 * count values.
    float* m = matrices + 9 * k;
    float adapted[9];
    // The product goes to a temporary because m is both an input and the destination.
    jeb_rux_block_utils::mmult3x3(adapted, t, m);
    std::copy(adapted, adapted + 9, m);
  }
}

void set_unit_matrix(float* matrices, int count) {
  for (int k = 0; k < count; ++k) {
    float* m = matrices + 9 * k;
    // i % 4 == 0 selects entries 0, 4 and 8, the diagonal of a row-major 3x3.
    for (int i = 0; i < 9; ++i) m[i] = i % 4 == 0 ? 1.0f : 0.0f;
  }
}

}  // namespace ns_media_format
