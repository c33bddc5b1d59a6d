// gdc5 kernel: chooses the view, static or legacy path per frame and fills the register record.
#include "kernels/geometry/gdc5.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kernels/geometry/gdc_filter_lut.h"
#include "kernels/geometry/gdc_tetragons.h"
#include "kernels/geometry/ldc_lut.h"
#include "kernels/geometry/view_model.h"
#include "platform/jeb_log.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "utils/exported_call.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr int kBlocks = 10584;
constexpr int kMaxHomographies = 16;
constexpr int32_t kUnit20 = 1048576;
constexpr int32_t kUnit16 = 65536;
constexpr int32_t kAffineIdentity[4] = {32768, 0, 0, -32768};

// Unlimited conversion of a homography term, kept inside the int range.
int32_t homography_term(float v, float unit) {
  return rux::numeric::saturate_to_int(rux::numeric::round_half_away_i64f(v * unit));
}

int32_t clamp_i64(int64_t v) { return rux::numeric::saturate_to_int(v); }

// Writes a 2x2 matrix as four entries in row-major order, each Q15 and saturated at ±524287, plus
// a Q8 translation saturated at ±67108863; for example 1.5 becomes 49152. When `valid` is false, m
// and t are not read and may be null, and kAffineIdentity with a zero translation is written
// instead.
void fill_affine(bool valid, const float m[2][2], const double t[2], int* scale, int* translation) {
  if (!valid) {
    std::memcpy(scale, kAffineIdentity, sizeof(kAffineIdentity));
    translation[0] = translation[1] = 0;
    return;
  }
  for (int i = 0; i < 4; ++i) scale[i] = gdc_fixed_f(m[i / 2][i % 2], 15, 524287);
  for (int i = 0; i < 2; ++i) translation[i] = gdc_fixed_d(t[i], 8, 67108863);
}

// Accepts only the power combinations listed here; fill_gdc_block_params replaces any other set
// with its logged defaults.
bool legal_powers(int chroma_height, int chroma_width, int luma_height, int luma_width) {
  return (chroma_height == 4 || chroma_height == 5) && (chroma_width == 6 || chroma_width == 7) && luma_height == 5 &&
         (luma_width == 6 || luma_width == 7);
}

void apply_block_params(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                        jeb_rux_isp_gdc5_t* out) {
  fill_gdc_block_params(run_kernel, cfg, out->chroma_block_height_power, out->chroma_block_width_power,
                        out->luma_block_height_power, out->luma_block_width_power);
}

// Bundles the record's twelve luma tables as pointers, so edits through the returned config land
// in the record itself.
jeb_rux_tetragon_config luma_tetragons(jeb_rux_isp_gdc5_t* r) {
  return {r->luma_p0_x, r->luma_p1_x, r->luma_p2_x, r->luma_p3_x,     r->luma_origin_x,       r->luma_p0_y,
          r->luma_p1_y, r->luma_p2_y, r->luma_p3_y, r->luma_origin_y, r->luma_in_block_width, r->luma_in_block_height};
}
jeb_rux_tetragon_config chroma_tetragons(jeb_rux_isp_gdc5_t* r) {
  return {r->chroma_p0_x,     r->chroma_p1_x,     r->chroma_p2_x,           r->chroma_p3_x,
          r->chroma_origin_x, r->chroma_p0_y,     r->chroma_p1_y,           r->chroma_p2_y,
          r->chroma_p3_y,     r->chroma_origin_y, r->chroma_in_block_width, r->chroma_in_block_height};
}

// Blocks `first` .. kBlocks - 1 of the twelve arrays set to 0.
void clear_from(const jeb_rux_tetragon_config& t, uint32_t first) {
  // `first` must not exceed kBlocks; callers clamp it with std::min. When first equals kBlocks
  // nothing is written.
  int32_t* const arrays[] = {t.p0_x, t.p1_x, t.p2_x, t.p3_x,     t.origin_x,       t.p0_y,
                             t.p1_y, t.p2_y, t.p3_y, t.origin_y, t.in_block_width, t.in_block_height};
  for (int32_t* array : arrays) std::fill(array + first, array + kBlocks, 0);
}

// The chroma tetragons of blocks first .. end - 1 from the luma ones.
void chroma_from_luma(jeb_rux_tetragon_config* luma, jeb_rux_tetragon_config* chroma, uint32_t first, uint32_t end) {
  // Corners are Q8 against their block origin; halving moves them to the chroma plane's origin.
  const auto corner = [](int32_t luma_corner, int32_t luma_origin, int32_t chroma_origin) {
    // Example: luma corner 100 and luma origin 10 give 100 + 2560 = 2660; shifting gives 1330; a
    // chroma origin of 5 leaves 1330 - 1280 = 50. The 64-bit sum cannot overflow, and the result
    // is saturated to int.
    const int64_t absolute = int64_t{luma_corner} + int64_t{luma_origin} * 256;
    return clamp_i64((absolute >> 1) - int64_t{chroma_origin} * 256);
  };
  for (uint32_t b = first; b < end; ++b) {
    const int32_t lox = luma->origin_x[b], loy = luma->origin_y[b];
    // The chroma origins are read before being overwritten, so each corner is taken against the
    // chroma origin the block held on entry, not the halved luma origin written just below.
    const int32_t cox = chroma->origin_x[b], coy = chroma->origin_y[b];
    chroma->origin_x[b] = lox >> 1;
    chroma->origin_y[b] = loy >> 1;
    chroma->p0_x[b] = corner(luma->p0_x[b], lox, cox);
    chroma->p1_x[b] = corner(luma->p1_x[b], lox, cox);
    chroma->p2_x[b] = corner(luma->p2_x[b], lox, cox);
    chroma->p3_x[b] = corner(luma->p3_x[b], lox, cox);
    chroma->p0_y[b] = corner(luma->p0_y[b], loy, coy);
    chroma->p1_y[b] = corner(luma->p1_y[b], loy, coy);
    chroma->p2_y[b] = corner(luma->p2_y[b], loy, coy);
    chroma->p3_y[b] = corner(luma->p3_y[b], loy, coy);
    chroma->in_block_width[b] = luma->in_block_width[b] >> 1;
    chroma->in_block_height[b] = luma->in_block_height[b] >> 1;
  }
}

// Whether v lies in -2^bits .. 2^bits - 1: 0 if so, else non-zero (by arithmetic, so that the
// loops below vectorise).
inline uint32_t outside(int32_t v, int bits) { return (static_cast<uint32_t>(v) + (1u << bits)) >> (bits + 1); }

// chroma_from_luma of `count` blocks of a record's own arrays (which do not overlap), when every
// origin is within 2^20 and every luma corner within 2^28 in magnitude: then the corners fit 32
// bits (|corner + origin * 256| < 2^29) and no limit applies.
bool chroma_from_luma_32(const int32_t* __restrict lp0x, const int32_t* __restrict lp1x, const int32_t* __restrict lp2x,
                         const int32_t* __restrict lp3x, const int32_t* __restrict lp0y, const int32_t* __restrict lp1y,
                         const int32_t* __restrict lp2y, const int32_t* __restrict lp3y, const int32_t* __restrict lox,
                         const int32_t* __restrict loy, const int32_t* __restrict lw, const int32_t* __restrict lh,
                         int32_t* __restrict cp0x, int32_t* __restrict cp1x, int32_t* __restrict cp2x,
                         int32_t* __restrict cp3x, int32_t* __restrict cp0y, int32_t* __restrict cp1y,
                         int32_t* __restrict cp2y, int32_t* __restrict cp3y, int32_t* __restrict cox,
                         int32_t* __restrict coy, int32_t* __restrict cw, int32_t* __restrict ch, uint32_t count) {
  // Every block in the run is checked before anything is written, so a false return leaves all
  // arrays untouched and the caller can redo the same run with the 64-bit path.
  uint32_t out_of_range = 0;
  for (uint32_t b = 0; b < count; ++b) {
    out_of_range |= outside(lox[b], 20) | outside(loy[b], 20) | outside(cox[b], 20) | outside(coy[b], 20) |
                    outside(lp0x[b], 28) | outside(lp1x[b], 28) | outside(lp2x[b], 28) | outside(lp3x[b], 28) |
                    outside(lp0y[b], 28) | outside(lp1y[b], 28) | outside(lp2y[b], 28) | outside(lp3y[b], 28);
  }
  if (out_of_range != 0) return false;
  const auto corner = [](int32_t luma_corner, int32_t luma_origin, int32_t chroma_origin) {
    // Safe to do in 32 bits: |corner| < 2^28 and |origin * 256| < 2^28 keep the sum below 2^29,
    // and subtracting a chroma origin under 2^28 stays inside the int range.
    return ((luma_corner + luma_origin * 256) >> 1) - chroma_origin * 256;
  };
  for (uint32_t b = 0; b < count; ++b) {
    // As in chroma_from_luma, the chroma origin on entry is saved before cox/coy are replaced with
    // the halved luma origin.
    const int32_t x = lox[b], y = loy[b], chroma_x = cox[b], chroma_y = coy[b];
    cox[b] = x >> 1;
    coy[b] = y >> 1;
    cp0x[b] = corner(lp0x[b], x, chroma_x);
    cp1x[b] = corner(lp1x[b], x, chroma_x);
    cp2x[b] = corner(lp2x[b], x, chroma_x);
    cp3x[b] = corner(lp3x[b], x, chroma_x);
    cp0y[b] = corner(lp0y[b], y, chroma_y);
    cp1y[b] = corner(lp1y[b], y, chroma_y);
    cp2y[b] = corner(lp2y[b], y, chroma_y);
    cp3y[b] = corner(lp3y[b], y, chroma_y);
    cw[b] = lw[b] >> 1;
    ch[b] = lh[b] >> 1;
  }
  return true;
}

// chroma_from_luma of blocks 0 .. blocks - 1 of the record's tables, a run of blocks at a time in
// 32 bits where the values allow it.
void record_chroma_from_luma(jeb_rux_isp_gdc5_t* r, uint32_t blocks) {
  jeb_rux_tetragon_config luma = luma_tetragons(r);
  jeb_rux_tetragon_config chroma = chroma_tetragons(r);
  constexpr uint32_t kRun = 512;
  // Example: 1100 blocks are handled as runs 0..511, 512..1023 and 1024..1099 (count 76). Zero
  // blocks run no loop. A run holding one out-of-range value falls back entirely to the 64-bit
  // loop, while the other runs stay in 32 bits.
  for (uint32_t b = 0; b < blocks; b += kRun) {
    const uint32_t count = std::min(kRun, blocks - b);
    if (!chroma_from_luma_32(
            r->luma_p0_x + b, r->luma_p1_x + b, r->luma_p2_x + b, r->luma_p3_x + b, r->luma_p0_y + b, r->luma_p1_y + b,
            r->luma_p2_y + b, r->luma_p3_y + b, r->luma_origin_x + b, r->luma_origin_y + b, r->luma_in_block_width + b,
            r->luma_in_block_height + b, r->chroma_p0_x + b, r->chroma_p1_x + b, r->chroma_p2_x + b, r->chroma_p3_x + b,
            r->chroma_p0_y + b, r->chroma_p1_y + b, r->chroma_p2_y + b, r->chroma_p3_y + b, r->chroma_origin_x + b,
            r->chroma_origin_y + b, r->chroma_in_block_width + b, r->chroma_in_block_height + b, count)) {
      chroma_from_luma(&luma, &chroma, b, b + count);
    }
  }
}

int32_t compute_legacy(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                       const rux::jeb_rux_algo_gdc5_bpp_t* bpp, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                       const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* mode_lut,
                       const rux::jeb_rux_algo_vmo_gdc5_private_t* ldc_cache, const jeb_dvs_morph_table* morph,
                       const vuq_parsed_geometric_distortion2_t* distortion,
                       const jeb_dvs_image_transformation* transformation, jeb_rux_isp_gdc5_t* out,
                       bool clear_unwritten) {
  int top = 0, left = 0;
  calc_top_left_padding(run_kernel, &top, &left);
  // Mode 1 only when a morph table is given without an image transformation; otherwise 0.
  out->gdc_operating_mode = morph != nullptr && transformation == nullptr ? 1 : 0;
  int homography_increment = 2;
  // gdc_mode is added to, not set. From the default 0 the outcomes are 0 (nothing), 1 (lens table
  // only), 2 (homographies only) or 9 (both, since a lens table raises the homography step to 8).
  if (fill_ldc_lut(run_kernel, distortion, ldc_cache, nullptr, out) == 1) {
    out->gdc_mode += 1;
    homography_increment = 8;
  }
  // This returns 1 whenever a transformation is given, and also without one when the top padding
  // from calc_top_left_padding is non-zero.
  if (fill_homography_matrices(left, top, transformation, out->homography_matrices_count,
                               out->homography_transformation_luma_0, out->homography_transformation_luma_1,
                               out->homography_transformation_luma_2, out->homography_matrices_offset) == 1) {
    out->gdc_mode += homography_increment;
  }
  TetragonsWritten written;
  const int32_t result = compute_gdc5_tetragons(run_kernel, hw, mode_lut, morph, cfg, bpp, out, &written);
  // Tables left in place hold what this path made of the same build in the handle's previous run
  // (only a run leaves tables in place, and a run takes the path that clears).
  if (written.in_place) return result;
  // From here on the chroma tables are rebuilt from the luma ones, overwriting whatever the
  // tetragon build put into them.
  jeb_rux_tetragon_config luma = luma_tetragons(out);
  jeb_rux_tetragon_config chroma = chroma_tetragons(out);
  if (clear_unwritten) {
    // Tables are 0 past what the builds wrote (cleared here rather than before the build, which
    // writes most of them), and a zero block stays zero.
    const uint32_t luma_written = std::min<uint32_t>(written.luma, kBlocks);
    const uint32_t chroma_written = std::min<uint32_t>(written.chroma, kBlocks);
    clear_from(luma, luma_written);
    clear_from(chroma, chroma_written);
    record_chroma_from_luma(out, std::max(luma_written, chroma_written));
  } else {
    // Without clearing, every block is derived, since the tables may hold data from earlier calls
    // past what the build wrote.
    record_chroma_from_luma(out, kBlocks);
  }
  return result;
}

// Projection, rotation, post-affine, mask, lens table, homographies and the mode of the view and
// static paths.
void common_tail(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_view_params_t& v,
                 const jeb_view_projection_t* proj, jeb_view_t* view, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                 const vuq_parsed_geometric_distortion2_t* distortion,
                 const jeb_dvs_image_transformation* transformation,
                 const rux::jeb_rux_algo_vmo_gdc5_private_t* ldc_cache, jeb_rux_isp_gdc5_t* out) {
  fill_projection(proj, out->projectionsf_1, out->projectionsf_2, out->projection_type, out->projections_inv_f_pi);
  float rotation[3][3];
  // The view's matrices are copied into local arrays of the shape the fill functions take.
  std::memcpy(rotation, v.rotation_matrix, sizeof(rotation));
  const bool rotation_valid = (v.flags & kViewRotationValid) != 0;
  fill_rotation(rotation_valid, rotation, out->rotationmatrix);
  float post[2][2];
  std::memcpy(post, v.postaffine_matrix, sizeof(post));
  fill_postaffine((v.flags & kViewPostaffineValid) != 0, post, v.postaffine_translation, out->postaffine_matrix_scale,
                  out->postaffine_matrix_translation);
  fill_invalid_coordinate_mask(v.invalid_coord_mask, out->invalid_coord_mask, out->out_bpp);
  // Unlike compute_legacy, the view record is passed here and the return value is not used to
  // change gdc_mode.
  fill_ldc_lut(run_kernel, distortion, ldc_cache, view, out);
  int top = 0, left = 0;
  calc_top_left_padding(run_kernel, &top, &left);
  fill_homography_matrices(left, top, transformation, out->homography_matrices_count,
                           out->homography_transformation_luma_0, out->homography_transformation_luma_1,
                           out->homography_transformation_luma_2, out->homography_matrices_offset);
  // An image transformation gives 3. Otherwise it is 0 without a valid rotation, 1 with rotation
  // and a lens distortion, and 2 with rotation alone.
  if (transformation != nullptr) {
    out->gdc_modep = 3;
  } else {
    out->gdc_modep = !rotation_valid ? 0 : (distortion != nullptr ? 1 : 2);
  }
  // A config value of -1 means "keep the computed mode"; any other value replaces it.
  if (cfg != nullptr && cfg->gdc_modep != -1) out->gdc_modep = cfg->gdc_modep;
}

}  // namespace

// Converts to n fractional bits with saturation at ±limit. Example: n 15, limit 524287 gives a
// bound of about 16.0; 2.0 becomes 65536, 20.0 becomes 524287 and -20.0 becomes -524287. The bound
// test runs before the multiply, so the rounded value always lies within the limit. n must stay
// below 31 for 1 << n to be valid.
int32_t gdc_fixed_f(float v, int n, int32_t limit) {
  const float unit = static_cast<float>(1 << n);
  const float bound = static_cast<float>(limit) / unit;
  if (v <= -bound) return -limit;
  if (v >= bound) return limit;
  return rux::numeric::round_half_away_f(v * unit);
}

// Same as gdc_fixed_f, in double precision.
int32_t gdc_fixed_d(double v, int n, int32_t limit) {
  const double unit = static_cast<double>(1 << n);
  const double bound = static_cast<double>(limit) / unit;
  if (v <= -bound) return -limit;
  if (v >= bound) return limit;
  return rux::numeric::round_half_away(v * unit);
}

namespace {

// The defaults of fill_gdc5_defaults; the tetragon tables are cleared only with `clear_tetragons`.
void fill_defaults(jeb_rux_isp_gdc5_t* out, bool clear_tetragons) {
  // These are the values every field takes before the paths below overwrite them; the lut array is
  // zeroed for its full kLutValues length.
  out->filter_size = 4;
  out->nums_luts = 1;
  out->lut_sel = 0;
  std::fill(out->lut, out->lut + rux::gdc_filter::kLutValues, 0);
  out->interpolation_type = 0;
  out->nums_hgrid_luma = out->nums_vgrid_luma = out->nums_hgrid_chroma = out->nums_vgrid_chroma = 0;
  out->luma_block_width_power = 6;
  out->luma_block_height_power = 5;
  out->chroma_block_width_power = 6;
  out->chroma_block_height_power = 4;
  // The 24 tetragon arrays lie next to each other, luma_origin_x first, chroma_p3_y last.
  static_assert(offsetof(jeb_rux_isp_gdc5_t, chroma_p3_y) - offsetof(jeb_rux_isp_gdc5_t, luma_origin_x) ==
                    23 * sizeof(int32_t) * kBlocks,
                "tetragon arrays are contiguous");
  // A single memset covers all 24 tables; it relies on the layout the static_assert above checks.
  if (clear_tetragons) std::memset(out->luma_origin_x, 0, 24 * sizeof(int32_t) * kBlocks);
  out->in_bpp = out->out_bpp = 12;
  out->gdc_operating_mode = 0;
  out->gdc_mode = 0;
  out->crop_top = out->crop_left = out->crop_bottom = out->crop_right = 0;
  out->gdc_modep = 0;
  // An invalid rotation ignores the matrix, so nullptr is allowed here, and likewise for
  // fill_projection and fill_affine below.
  fill_rotation(false, nullptr, out->rotationmatrix);
  fill_projection(nullptr, out->projectionsf_1, out->projectionsf_2, out->projection_type, out->projections_inv_f_pi);
  out->ldc_mode = out->ldc_max_a = out->ldc_inv_max_a = out->ldc_lut_shift_bits = 0;
  fill_affine(false, nullptr, nullptr, out->preaffine_matrix_scale, out->preaffine_matrix_translation);
  fill_affine(false, nullptr, nullptr, out->postaffine_matrix_scale, out->postaffine_matrix_translation);
  out->invalid_coord_mask[0] = 0;
  out->invalid_coord_mask[1] = out->invalid_coord_mask[2] = out->invalid_coord_mask[3] = 128;
  out->normalization_sf = 1;
}

}  // namespace

void fill_gdc5_defaults(jeb_rux_isp_gdc5_t* out) { fill_defaults(out, true); }

void fill_preaffine(bool valid, const float m[2][2], const double t[2], jeb_rux_isp_gdc5_t* out) {
  fill_affine(valid, m, t, out->preaffine_matrix_scale, out->preaffine_matrix_translation);
}

void fill_postaffine(bool valid, const float m[2][2], const double t[2], int* scale, int* translation) {
  fill_affine(valid, m, t, scale, translation);
}

// Nine entries in row-major order, Q20 and saturated at ±2097151. When invalid, indices 0, 4 and 8
// (i % 4 == 0) get kUnit20 and the rest 0, which is the identity matrix.
void fill_rotation(bool valid, const float m[3][3], int* out) {
  for (int i = 0; i < 9; ++i) {
    out[i] = valid ? gdc_fixed_f(m[i / 3][i % 3], 20, 2097151) : (i % 4 == 0 ? kUnit20 : 0);
  }
}

void fill_projection(const jeb_view_projection_t* projection, int* sf1, int* sf2, int& type, int& inv_f_pi) {
  // With no projection the defaults are used: both first factors kUnit20, both second factors 256,
  // type 0, and the inverse term shown.
  if (projection == nullptr) {
    sf1[0] = sf1[1] = kUnit20;
    sf2[0] = sf2[1] = 256;
    type = 0;
    inv_f_pi = 8388608;
    return;
  }
  // Type 4 is stored as 1. Other types pass through, clamped to the int maximum so the cast cannot
  // go negative.
  type = projection->type == 4 ? 1 : static_cast<int>(std::min<uint32_t>(projection->type, 0x7fffffffu));
  for (int i = 0; i < 2; ++i) {
    sf1[i] = gdc_fixed_d(projection->scale_factor_1[i], 20, 16777215);
    sf2[i] = gdc_fixed_d(projection->scale_factor_2[i], 8, 4194303);
  }
  // The inverse term is stored in Q31. Example: 0.25 gives 536870912. Values at or above (2^31 -
  // 1)/2^31 saturate to 2147483647, and zero, negative or NaN values give 0.
  const double term = projection->inverse_focal;
  if (term >= 2147483647.0 / 2147483648.0) {
    inv_f_pi = 2147483647;
  } else if (term > 0.0) {
    inv_f_pi = rux::numeric::round_half_away(term * 2147483648.0);
  } else {
    inv_f_pi = 0;
  }
}

void fill_invalid_coordinate_mask(const int* mask, int* out, int out_bpp) {
  // The mask is given for 8 bits per pixel; a depth that leaves no sane shift is no depth at all.
  const int shift = out_bpp - 8;
  // Depths below 8 or above 31 leave `out` as it was. The upper bound keeps 1 << out_bpp inside
  // int64 and the shifted mask inside the int range.
  if (shift < 0 || shift > 23) return;
  const int64_t top = (int64_t{1} << out_bpp) - 1;
  for (int i = 0; i < 4; ++i) {
    // Example: out_bpp 12 gives shift 4, so 128 becomes 2048 and 300 becomes 4800, clamped to
    // 4095. Zero or negative entries give 0.
    const int64_t shifted = mask[i] > 0 ? static_cast<int64_t>(mask[i]) << shift : 0;
    out[i] = static_cast<int32_t>(std::min(top, shifted));
  }
}

void fill_gdc_block_params(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                           int& chroma_height_power, int& chroma_width_power, int& luma_height_power,
                           int& luma_width_power) {
  int ch = 0, cw = 0, lh = 0, lw = 0;
  bool have = false;
  // Sources in rising priority: the config, then a non-zero metadata[3] word. The word, when
  // present, replaces all four values, even if the config was valid.
  if (cfg != nullptr) {
    lw = cfg->luma_block_width_power;
    lh = cfg->luma_block_height_power;
    cw = cfg->chroma_block_width_power;
    ch = cfg->chroma_block_height_power;
    have = true;
  }
  if (run_kernel != nullptr && run_kernel->metadata[3] != 0) {
    // Byte layout, low to high: chroma height, chroma width, luma height, luma width. Example:
    // 0x06050604 gives ch 4, cw 6, lh 5, lw 6, which is a legal set.
    const uint32_t word = run_kernel->metadata[3];
    ch = static_cast<int>(word & 0xffu);
    cw = static_cast<int>((word >> 8) & 0xffu);
    lh = static_cast<int>((word >> 16) & 0xffu);
    lw = static_cast<int>(word >> 24);
    have = true;
  }
  // A missing source and an illegal combination both fall back to the same defaults, with a log
  // line; outputs are always written.
  if (!have || !legal_powers(ch, cw, lh, lw)) {
    jeb_log(0, "JEBRUX: ERROR: GDC5 RUX: Chroma / luma block size configuration is illegal, using defaults.");
    ch = 4, cw = 6, lh = 5, lw = 6;
  }
  chroma_height_power = ch;
  chroma_width_power = cw;
  luma_height_power = lh;
  luma_width_power = lw;
}

void fill_gdc5_filter_params(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                             const rux::jeb_rux_algo_gdc5_bpp_t* bpp,
                             const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* mode_lut, jeb_rux_isp_gdc5_t* out) {
  rux::jeb_rux_algo_vmo_gdc_hw_t description = arranged_hw(hw);
  // Without a hardware description, fixed filter settings are used in place of the four fields
  // from arranged_hw.
  if (hw == nullptr) {
    description.interpolation_type = 2;
    description.num_of_lut_partitioning = 1;
    description.filter_size = 6;
    description.kernel_width = 1365;
  }
  // Without a mode LUT record, the filter fields keep the values they held on entry (the defaults
  // on the main path).
  if (mode_lut != nullptr) {
    // The mode-LUT record is the handle's cache of the last generated table.
    auto* lut_record = const_cast<rux::jeb_rux_algo_vmo_gdc_mode_lut_t*>(mode_lut);
    // An enabled run kernel takes the full LUT computation; a disabled or absent one takes the
    // bypass table.
    if (run_kernel != nullptr && run_kernel->enable != 0) {
      compute_gdc5__lut_params(&description, lut_record, out->filter_size, out->nums_luts, out->lut_sel,
                               out->interpolation_type, out->lut);
    } else {
      compute_gdc3_lut_bypass(lut_record, out->filter_size, out->nums_luts, out->lut_sel, out->interpolation_type,
                              out->lut);
    }
  }
  if (bpp != nullptr) {
    out->in_bpp = bpp->in_bpp;
    out->out_bpp = bpp->out_bpp;
  }
  // Depth priority, per direction: a positive run-kernel depth, then the metadata[2] byte when it
  // is in 8..12, then the bpp record, then the value already in the record.
  if (run_kernel != nullptr) {
    const uint32_t depths = run_kernel->metadata[2];
    const uint32_t in_byte = depths & 0xffu, out_byte = (depths >> 8) & 0xffu;
    const auto entry_in = static_cast<int32_t>(run_kernel->input_bpp);
    const auto entry_out = static_cast<int32_t>(run_kernel->output_bpp);
    if (entry_in > 0) {
      out->in_bpp = entry_in;
    } else if (in_byte >= 8 && in_byte <= 12) {
      out->in_bpp = static_cast<int32_t>(in_byte);
    }
    if (entry_out > 0) {
      out->out_bpp = entry_out;
    } else if (out_byte >= 8 && out_byte <= 12) {
      out->out_bpp = static_cast<int32_t>(out_byte);
    }
  }
}

// Left is always 0. Top is the negated output crop top, saturated to int; for example a crop top
// of 8 gives -8.
void calc_top_left_padding(const jeb_isp_vmo_run_kernels* run_kernel, int* top, int* left) {
  *left = 0;
  *top = 0;
  if (run_kernel != nullptr && run_kernel->resolution_info != nullptr) {
    *top = clamp_i64(-static_cast<int64_t>(run_kernel->resolution_info->output_crop.top));
  }
}

int fill_homography_matrices(int left, int top, const jeb_dvs_image_transformation* transformation, int& count,
                             int* luma_0, int* luma_1, int* luma_2, int* offsets) {
  // Without a transformation, all 16 slots get the identity with a translation of -left and -top
  // in Q16 (top -8 gives 524288). Only slot 0 counts, and the return is 1 only when that
  // translation is non-zero.
  if (transformation == nullptr) {
    for (int i = 0; i < kMaxHomographies; ++i) {
      luma_0[4 * i] = kUnit20;
      luma_0[4 * i + 1] = luma_0[4 * i + 2] = 0;
      luma_0[4 * i + 3] = kUnit20;
      luma_1[2 * i] = luma_1[2 * i + 1] = 0;
      luma_2[3 * i] = clamp_i64(-int64_t{left} * kUnit16);
      luma_2[3 * i + 1] = clamp_i64(-int64_t{top} * kUnit16);
      luma_2[3 * i + 2] = kUnit16;
      offsets[i] = 0;
    }
    count = 1;
    return left != 0 || top != 0 ? 1 : 0;
  }
  // The matrix count is clamped to 1..16, so a zero or negative count still converts one matrix
  // and more than 16 are ignored.
  count = std::min(std::max(transformation->num_matrices, 1), kMaxHomographies);
  const float shift[3][3] = {{1, 0, -static_cast<float>(left)}, {0, 1, -static_cast<float>(top)}, {0, 0, 1}};
  for (int i = 0; i < count; ++i) {
    const jeb_dvs_homography& h = transformation->matrices[i];
    float p[3][3];
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        // p = H · T, where T translates by (-left, -top). Only the third column of p changes:
        // p[r][2] = h[r][2] - left·h[r][0] - top·h[r][1].
        p[r][c] = h.matrix[3 * r] * shift[0][c] + h.matrix[3 * r + 1] * shift[1][c] + h.matrix[3 * r + 2] * shift[2][c];
      }
    }
    // Scales per term: the upper-left 2x2 in Q20, the bottom row's first two terms in Q31, and the
    // translation column with p[2][2] in Q16. Each term is rounded half away from zero and
    // saturated to int.
    luma_0[4 * i] = homography_term(p[0][0], 1048576.0f);
    luma_0[4 * i + 1] = homography_term(p[0][1], 1048576.0f);
    luma_0[4 * i + 2] = homography_term(p[1][0], 1048576.0f);
    luma_0[4 * i + 3] = homography_term(p[1][1], 1048576.0f);
    luma_1[2 * i] = homography_term(p[2][0], 2147483648.0f);
    luma_1[2 * i + 1] = homography_term(p[2][1], 2147483648.0f);
    luma_2[3 * i] = homography_term(p[0][2], 65536.0f);
    luma_2[3 * i + 1] = homography_term(p[1][2], 65536.0f);
    luma_2[3 * i + 2] = homography_term(p[2][2], 65536.0f);
    // Offsets are copied unchanged for the converted slots; slots past `count` keep whatever they
    // held.
    offsets[i] = h.start_offset;
  }
  return 1;
}

// Covers every block with the 64-bit conversion and no range checks.
void jeb_rux_calculate_chroma_from_luma_gdc5(jeb_rux_tetragon_config* luma, jeb_rux_tetragon_config* chroma) {
  chroma_from_luma(luma, chroma, 0, kBlocks);
}

// Unlike jeb_rux_compute_gdc5, this sets no defaults, crop or block powers, keeps gdc_mode
// accumulating on the record's current value, and derives chroma for every block instead of
// clearing unwritten tables.
int32_t jeb_rux_compute_gdc5_legacy(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                                    const rux::jeb_rux_algo_gdc5_bpp_t* bpp, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                                    const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* mode_lut,
                                    const rux::jeb_rux_algo_vmo_gdc5_private_t* ldc_cache,
                                    const jeb_dvs_morph_table* morph,
                                    const vuq_parsed_geometric_distortion2_t* distortion,
                                    const jeb_dvs_image_transformation* transformation, jeb_rux_isp_gdc5_t* out) {
  return compute_legacy(run_kernel, hw, bpp, cfg, mode_lut, ldc_cache, morph, distortion, transformation, out, false);
}

int32_t jeb_rux_compute_gdc5(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                             const rux::jeb_rux_algo_gdc5_bpp_t* bpp, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                             const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* mode_lut, const jeb_dvs_morph_table* morph,
                             const vuq_general_data_t* general, const vuq_parsed_geometric_distortion2_t* distortion,
                             const jeb_dvs_image_transformation* transformation, const jeb_view_t* view_in,
                             const rux::jeb_rux_algo_vmo_gdc5_private_t* ldc_cache,
                             const rux::jeb_rux_algo_gdc_wfov_mbr_t* limits, jeb_rux_isp_gdc5_t* out) {
  return rux::failure_on_exception(-1, [&]() -> int32_t {
    // A null record returns the same -1 passed as the exception result.
    if (out == nullptr) return -1;
    // The view record belongs to the caller: the view model writes its computed part.
    auto* view = const_cast<jeb_view_t*>(view_in);
    const bool view_active = view != nullptr && view->view_set != 0;
    // The legacy path runs unless a view is set or the config asks for operating mode 2.
    const bool legacy = !view_active && (cfg == nullptr || cfg->gdc_operating_mode != 2);
    // The legacy path clears the tetragon tables past what its builds write.
    fill_defaults(out, !legacy);
    out->MSB_alignment_en = 1;
    if (run_kernel != nullptr && run_kernel->resolution_info != nullptr) {
      const jeb_isp_vmo_resolution_info& info = *run_kernel->resolution_info;
      out->crop_top = 0;
      out->crop_left = 0;
      // Example: output height 1080 with crop top 10 and bottom 20 gives crop_bottom 1050. The
      // int64 arithmetic avoids overflow before saturating.
      out->crop_bottom =
          clamp_i64(int64_t{info.output_height} - (int64_t{info.output_crop.top} + info.output_crop.bottom));
      out->crop_right =
          clamp_i64(int64_t{info.output_width} - (int64_t{info.output_crop.left} + info.output_crop.right));
    }
    if (legacy) {
      const int32_t result =
          compute_legacy(run_kernel, hw, bpp, cfg, mode_lut, ldc_cache, morph, distortion, transformation, out, true);
      // Block powers are set after compute_legacy, so they replace any the tetragon build wrote
      // into the record.
      apply_block_params(run_kernel, cfg, out);
      // Each config field other than -1 replaces what the legacy path computed, including the
      // operating mode chosen from the morph and transformation.
      if (cfg != nullptr) {
        if (cfg->gdc_mode != -1) out->gdc_mode = cfg->gdc_mode;
        if (cfg->gdc_modep != -1) out->gdc_modep = cfg->gdc_modep;
        if (cfg->gdc_operating_mode != -1) out->gdc_operating_mode = cfg->gdc_operating_mode;
      }
      return result;
    }
    out->gdc_operating_mode = 2;
    // The view path also needs `limits`; an active view without limits falls through to the static
    // path below.
    if (view_active && limits != nullptr) {
      jeb_view_set_vuq_params(view, general, distortion);
      const float identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
      // The view model is run with an identity matrix, and its results are then read back from
      // view->params.
      jeb_view_run(view, identity, limits);
      apply_block_params(run_kernel, cfg, out);
      fill_gdc5_filter_params(run_kernel, hw, bpp, mode_lut, out);
      const jeb_view_params_t& v = view->params;
      float pre[2][2];
      std::memcpy(pre, v.preaffine_matrix, sizeof(pre));
      fill_preaffine((v.flags & kViewPreaffineValid) != 0, pre, v.preaffine_translation, out);
      common_tail(run_kernel, v, &v.projection, view, cfg, distortion, transformation, ldc_cache, out);
      return 0;
    }
    // The static path gets all-zero view params and no projection, so rotation and post-affine
    // stay at identity and gdc_modep is 0 unless a transformation or the config sets it.
    apply_block_params(run_kernel, cfg, out);
    fill_gdc5_filter_params(run_kernel, hw, bpp, mode_lut, out);
    const jeb_view_params_t zero{};
    fill_preaffine(false, nullptr, nullptr, out);
    common_tail(run_kernel, zero, nullptr, nullptr, cfg, distortion, transformation, ldc_cache, out);
    return 0;
  });
}
