// Validate of the tuning records on fields out of range: each case writes one value (and maybe a
// second, later element of the same array) into a default record and checks what Validate leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "algo_test_support.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/algo/tone.h"
#include "support/log_capture.h"

namespace {

using algo_test::RecordBuffer;

// Wraps the Validate overload of one record type in the common signature bool(void*), so a single
// table can hold cases for many record types. The cast is only correct when the buffer was built
// for that same record type, which is why REC gives the function and the identifier from one name.
template <typename Record>
bool validate_as(void* record) {
  // Overload resolution on the cast pointer picks the Validate of Record. Its boolean answer is
  // passed back unchanged and compared with the in_range column.
  return Validate(static_cast<Record*>(record));
}

// Chooses how the four bytes at a case's offset are written and read back. kUint32 is kept apart
// from kInt32 so that an all-ones word reads back as 4294967295 rather than -1, and the unsigned
// rows can show that such a value is clamped at the top of the range.
enum class Kind { kInt32, kUint32, kFloat };

// One table row: a field of one record type, a value written into a fresh record, the value
// Validate must leave there, and the answer Validate must give.
struct ClampCase {
  // Passed to SCOPED_TRACE, so a failing row is named in the test output.
  const char* what;
  // Always a validate_as instance, filled in through REC together with the matching uuid.
  bool (*validate)(void*);
  // Selects the record type the RecordBuffer is built for, so its size and starting contents
  // belong to that type.
  rux::jeb_rux_algo_uuid uuid;
  // Must match the declared type of the field at offset; otherwise the bytes are reinterpreted and
  // the comparison checks something else.
  Kind kind;
  // A byte offset from AT. Some rows take it from a base or sibling record (sc_outputscaler_dp for
  // the ppp scalers, crop_stills for crop_video), and these rely on the fields lying at the same
  // offsets in both.
  std::size_t offset;
  // A double can hold every int32 and uint32 value exactly, and every float, so one column serves
  // all three kinds. For example, -2147483648.0 and 4294967295.0 both survive the round trip
  // unchanged.
  double written;
  // A NaN here is compared with isnan, not with equality.
  double expected;  // after Validate
  // False whenever Validate had to change anything in the record. Rows where written equals
  // expected and this is true show the value lies inside or exactly on the range.
  bool in_range;    // Validate's answer
  // A later element of the same array, written with `other`, which the check must not reach.
  std::size_t other_offset = 0;
  // other_offset 0 means the row has no second write. This works because the second element always
  // comes after the first in the same array, so its offset can never be 0.
  double other = 0;
};

// The Validate and identifier of a record type.
#define REC(name) &validate_as<rux::jeb_rux_algo_##name##_t>, rux::jeb_rux_algo_uuid_##name
// Forwards to ALGO_AT from the support header. Its result is used only as a byte offset into a
// RecordBuffer.
#define AT(name, field, index) ALGO_AT(name, field, index)
// One-letter names for the kind column keep most rows on a single line.
constexpr Kind I = Kind::kInt32;
constexpr Kind U = Kind::kUint32;
constexpr Kind F = Kind::kFloat;
// Written into float fields through static_cast<float>, which keeps it a NaN. The NaN rows then
// check that Validate leaves NaN as it is and still answers true.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each row runs on a fresh record, so the rows do not depend on each other. For example, "awb
// max_grid_width 1" writes 1, expects 2 and false, so the lowest value accepted is 2. "full-range
// media format" writes INT32_MIN and expects -2147483647, so even a field with the widest range
// rejects that one value. Rows for neighbouring versions give different answers, such as MSBalign
// 31 clamped to 30 in hdr_wb_1 but kept in hdr_blc_1, which shows each record type has its own
// ranges.
const ClampCase kCases[] = {
    // Signed scalars: both bounds, a bound above 0 and an upper bound of 0.
    {"awb max_grid_width 1", REC(awb_statistics_parameters), I, AT(awb_statistics_parameters, max_grid_width, 0), 1, 2,
     false},
    {"awb max_grid_height 100", REC(awb_statistics_parameters), I, AT(awb_statistics_parameters, max_grid_height, 0),
     100, 72, false},
    {"full-range media format", REC(advanced_color_correction_matrix), I,
     AT(advanced_color_correction_matrix, ccm_matrices_media_format, 0), -2147483648.0, -2147483647, false},
    {"full-range media format at its top", REC(advanced_color_correction_matrix), I,
     AT(advanced_color_correction_matrix, ccm_matrices_media_format, 0), 2147483647, 2147483647, true},
    {"b2i_bnr total_gain 0", REC(b2i_bnr), I, AT(b2i_bnr, total_gain, 0), 0, 1, false},
    {"bnlm3_plc low_gamma", REC(bnlm3_plc_adaptation), I, AT(bnlm3_plc_adaptation, low_gamma, 0), 50000, 100000, false},
    {"bnlm3_plc sigma_slope", REC(bnlm3_plc_adaptation), I, AT(bnlm3_plc_adaptation, sigma_slope, 0), 0, 1000, false},
    {"demosaic sharpening_strength", REC(vmo_demosaic), I, AT(vmo_demosaic, sharpening_strength, 0), 7, 8, false},
    {"demosaic checkers_removal_w", REC(vmo_demosaic), I, AT(vmo_demosaic, checkers_removal_w, 0), 0, 56, false},
    {"vmo_dpc fix_x1", REC(vmo_dpc), I, AT(vmo_dpc, fix_x1, 0), 1, 2, false},
    {"vmo_dpc fix_x2", REC(vmo_dpc), I, AT(vmo_dpc, fix_x2, 0), 127, 126, false},
    {"vmo_gdc_hw filter_size 3", REC(vmo_gdc_hw), I, AT(vmo_gdc_hw, filter_size, 0), 3, 4, false},
    {"vmo_gdc_hw filter_size 7", REC(vmo_gdc_hw), I, AT(vmo_gdc_hw, filter_size, 0), 7, 6, false},
    {"vmo_gdc_hw kernel_width", REC(vmo_gdc_hw), I, AT(vmo_gdc_hw, kernel_width, 0), -1, 0, false},
    {"vmo_gdc4_2_hw kernel_width_luma", REC(vmo_gdc4_2_hw), I, AT(vmo_gdc4_2_hw, kernel_width_luma, 0), -32768,
     -32768, true},
    {"tnr5_algo framenumber -2", REC(vmo_tnr5_algo), I, AT(vmo_tnr5_algo, framenumber, 0), -2, -1, false},
    {"tnr5_algo framenumber -1", REC(vmo_tnr5_algo), I, AT(vmo_tnr5_algo, framenumber, 0), -1, -1, true},
    {"tnr5_algo nm_radial_x_center", REC(vmo_tnr5_algo), I, AT(vmo_tnr5_algo, nm_radial_x_center, 0), 4, 5, false},
    {"vmo_vcsc alpha", REC(vmo_vcsc), I, AT(vmo_vcsc, alpha, 0), 342, 341, false},
    {"vmo_vcud noise_white_hf_c_y", REC(vmo_vcud), I, AT(vmo_vcud, noise_white_hf_c_y, 0), 1048576, 1048576, true},
    {"color_effect manual_hue", REC(color_effect), I, AT(color_effect, manual_hue, 0), -200, -128, false},
    {"cas signal_metric_low_th", REC(cas_1_0), I, AT(cas_1_0, signal_metric_low_th, 0), 0, 1, false},
    {"dol_1_0 long_burnt_rolloff", REC(dol_1_0), I, AT(dol_1_0, long_burnt_rolloff, 0), 0, 1, false},
    {"dol_1_0 linearization_clip_factor", REC(dol_1_0), I, AT(dol_1_0, linearization_clip_factor, 0), 2000, 1024,
     false},
    {"dol_1_0 motion_sensitivity", REC(dol_1_0), I, AT(dol_1_0, motion_sensitivity, 0), 101, 100, false},
    {"dol_lite log_downscale_ratio 0", REC(dol_lite_1_0), I, AT(dol_lite_1_0, log_downscale_ratio, 0), 0, 1, false},
    {"dol_lite log_downscale_ratio 5", REC(dol_lite_1_0), I, AT(dol_lite_1_0, log_downscale_ratio, 0), 5, 4, false},
    {"dpc_1_1 drop_period 0", REC(dpc_1_1), I, AT(dpc_1_1, drop_period, 0), 0, 1, false},
    {"dpc_1_1 drop_period 33", REC(dpc_1_1), I, AT(dpc_1_1, drop_period, 0), 33, 32, false},
    {"num_of_exposures 10", REC(exposure_parameters), I, AT(exposure_parameters, num_of_exposures, 0), 10, 9, false},
    {"gdc5_wfov roll_rectilinear", REC(gdc5_wfov_mbr), I, AT(gdc5_wfov_mbr, roll_rectilinear, 0), 2000, 1440, false},
    {"gdc5_wfov roll_cylindrical", REC(gdc5_wfov_mbr), I, AT(gdc5_wfov_mbr, roll_cylindrical, 0), 2000, 2000, true},
    {"gdc5_cfg gdc_mode -2", REC(gdc5_cfg), I, AT(gdc5_cfg, gdc_mode, 0), -2, -1, false},
    {"gdc5_cfg gdc_operating_mode -1", REC(gdc5_cfg), I, AT(gdc5_cfg, gdc_operating_mode, 0), -1, -1, true},
    {"gdc5_cfg gdc_modep -1", REC(gdc5_cfg), I, AT(gdc5_cfg, gdc_modep, 0), -1, -1, true},
    {"gltm1_0 glu_gen_lut_size", REC(gltm1_0), I, AT(gltm1_0, glu_gen_lut_size, 0), 100, 129, false},
    {"glim1_0 glu_gen_lut_size", REC(glim1_0), I, AT(glim1_0, glu_gen_lut_size, 0), 100, 100, true},
    {"hdr_wb_1 MSBalign", REC(hdr_wb_1), I, AT(hdr_wb_1, MSBalign, 0), 31, 30, false},
    {"hdr_blc_1 MSBalign", REC(hdr_blc_1), I, AT(hdr_blc_1, MSBalign, 0), 31, 31, true},
    {"hdr_pwldecomp_1 MSBalign", REC(hdr_pwldecomp_1), I, AT(hdr_pwldecomp_1, MSBalign, 0), 31, 31, true},
    {"lca grid_cell_dim_x", REC(lca_1_0), I, AT(lca_1_0, grid_cell_dim_x, 0), 1, 2, false},
    {"lca optical_center_x", REC(lca_1_0), I, AT(lca_1_0, optical_center_x, 0), 0, 1, false},
    {"linear_rgb2luma mode", REC(linear_rgb2luma), I, AT(linear_rgb2luma, mode, 0), 3, 2, false},
    {"lsca_results_bnlm _centerX", REC(lsca_results_bnlm), I, AT(lsca_results_bnlm, _centerX, 0), 100, 0, false},
    {"lsca_results_vcud _centerX", REC(lsca_results_vcud), I, AT(lsca_results_vcud, _centerX, 0), 100, 100, true},
    {"mrc nm_lut_frac", REC(mrc_1_0), I, AT(mrc_1_0, nm_lut_frac, 0), 0, 1, false},
    {"mrc max_normed_sad", REC(mrc_1_0), I, AT(mrc_1_0, max_normed_sad, 0), 8192, 8191, false},
    {"padding_support padval", REC(padding_support), I, AT(padding_support, padval, 0), 3, 2, false},
    {"paf_statistics shift_step_size", REC(paf_statistics), I, AT(paf_statistics, shift_step_size, 0), 5, 3, false},
    {"pafstatistics_1 shift_step_size", REC(pafstatistics_1), I, AT(pafstatistics_1, shift_step_size, 0), 5, 5,
     true},
    {"pme dest_block_size_max_x", REC(pme_1_0), I, AT(pme_1_0, dest_block_size_max_x, 0), 100, 128, false},
    {"sc_outputscaler_dp Chroma_filter_type", REC(sc_outputscaler_dp), I, AT(sc_outputscaler_dp, Chroma_filter_type, 0),
     1, 0, false},
    {"sc_outputscaler_dp_1_1 Chroma_filter_type", REC(sc_outputscaler_dp_1_1), I,
     AT(sc_outputscaler_dp, Chroma_filter_type, 0), 1, 0, false},
    {"sc_outputscaler_ppp Chroma_filter_type", REC(sc_outputscaler_ppp), I,
     AT(sc_outputscaler_dp, Chroma_filter_type, 0), 1, 0, false},
    {"sc_outputscaler_ppp_1_1 Chroma_filter_type", REC(sc_outputscaler_ppp_1_1), I,
     AT(sc_outputscaler_dp, Chroma_filter_type, 0), 1, 0, false},
    {"toolv3 unsharpm_radius", REC(sc_iefd_v2_toolv3), I, AT(sc_iefd_v2_toolv3, unsharpm_radius, 0), 0, 1639, false},
    {"flats_threshold_limit", REC(sc_iefd_v2_toolv3_flats_limit), I,
     AT(sc_iefd_v2_toolv3_flats_limit, flats_threshold_limit, 0), 1000001, 1000000, false},
    {"shading_table width", REC(shading_table), I, AT(shading_table, width, 0), 129, 128, false},
    {"tnr_6_0 sharpening_radius", REC(tnr_6_0), I, AT(tnr_6_0, sharpening_radius, 0), 22937, 22937, true},
    {"sharpening radius", REC(sharpening), I, AT(sharpening, radius, 0), 22937, 22936, false},
    {"tnr_6_0 osc_limit_overshoot", REC(tnr_6_0_sharpening_overshoot_undershoot), I,
     AT(tnr_6_0_sharpening_overshoot_undershoot, osc_limit_overshoot, 0), 5000, 4095, false},
    {"sharpening osc_limit_overshoot", REC(sharpening_overshoot_undershoot), I,
     AT(sharpening_overshoot_undershoot, osc_limit_overshoot, 0), 5000, 5000, true},
    {"framecounter", REC(tnr_call_count), I, AT(tnr_call_count, framecounter, 0), 0, 1, false},
    {"tnr5_21 g_mv_x", REC(tnr5_21), I, AT(tnr5_21, g_mv_x, 0), 127, 127, true},
    {"tnr5_25 g_mv_x", REC(tnr5_25), I, AT(tnr5_25, g_mv_x, 0), 127, 127, true},
    {"tnr5_3_x g_mv_x", REC(tnr5_3_x), I, AT(tnr5_3_x, g_mv_x, 0), 127, 100, false},
    {"tnr5_21 tbd_sim_gain", REC(tnr5_21), I, AT(tnr5_21, tbd_sim_gain, 0), 4, 5, false},
    {"tnr7_blend max_recursive_similarity", REC(tnr7_blend_1_0), I, AT(tnr7_blend_1_0, max_recursive_similarity, 0), 0,
     1, false},
    {"tnr7_blend max_recursive_similarity_vsn", REC(tnr7_blend_1_0), I,
     AT(tnr7_blend_1_0, max_recursive_similarity_vsn, 0), 0, 1, false},
    {"tnr7_rme rme16_data_weight_int", REC(tnr7_rme_1_0), I, AT(tnr7_rme_1_0, rme16_data_weight_int, 0), 0, 1, false},
    {"tnr7_rme rme4_motion_step_int", REC(tnr7_rme_1_0), I, AT(tnr7_rme_1_0, rme4_motion_step_int, 0), 0, 1, false},
    {"tnr7_rme rme16_band_height", REC(tnr7_rme_1_0), I, AT(tnr7_rme_1_0, rme16_band_height, 0), 0, 1, false},
    {"vltm alpha", REC(vltm_1_0), I, AT(vltm_1_0, alpha, 0), 0, 1, false},
    {"tvs metadata_avg_factor", REC(tvs_1_0), I, AT(tvs_1_0, metadata_avg_factor, 0), 0, 1, false},
    {"tvs metadata_avg_shift", REC(tvs_1_0), I, AT(tvs_1_0, metadata_avg_shift, 0), 0, 7, false},
    {"x2imd1 mono_radius", REC(x2imd1), I, AT(x2imd1, mono_radius, 0), 0, 1, false},
    {"x2imd1 min_shift", REC(x2imd1), I, AT(x2imd1, min_shift, 0), 5, 0, false},
    {"tnr7_ims mbd_stationary_mag_slope", REC(tnr7_ims_1_0), I, AT(tnr7_ims_1_0, mbd_stationary_mag_slope, 0), 5, 0,
     false},
    {"xnr5_1 d_wbg_min at 8091", REC(xnr5_1), I, AT(xnr5_1, d_wbg_min, 0), 8091, 8091, true},
    {"xnr_dss rad_noise_power_mf_luma", REC(xnr_dss), I, AT(xnr_dss, rad_noise_power_mf_luma, 0), 32768, 32768, true},
    {"xnr_dss rad_noise_power_mf_chroma", REC(xnr_dss), I, AT(xnr_dss, rad_noise_power_mf_chroma, 0), 32768, 32767,
     false},
    {"xnr5_1 filter_size_y", REC(xnr5_1), I, AT(xnr5_1, filter_size_y, 0), 2, 3, false},
    {"xnr5_1 filter_size_uv", REC(xnr5_1), I, AT(xnr5_1, filter_size_uv, 0), 0, 0, true},
    {"xnr5_plc low_gamma", REC(xnr5_plc_adaptation), I, AT(xnr5_plc_adaptation, low_gamma, 0), 99999, 100000, false},
    {"xnr5_plc slope cap", REC(xnr5_plc_adaptation), I, AT(xnr5_plc_adaptation, slope, 0), 1000001, 1000000, false},
    {"xnr5_1_passthrough normfactor", REC(xnr5_1_passthrough), I,
     AT(xnr5_1_passthrough, hf_blf_noisemodel_normfactor_uv_y, 0), 5000, 4095, false},
    {"xnr5_2_passthrough normfactor", REC(xnr5_2_passthrough), I,
     AT(xnr5_2_passthrough, hf_blf_noisemodel_normfactor_uv_y, 0), 5000, 5000, true},
    {"xnr5_1_passthrough vlf_blf_iir_alpha_y", REC(xnr5_1_passthrough), I,
     AT(xnr5_1_passthrough, vlf_blf_iir_alpha_y, 0), 5000, 5000, true},
    {"xnr5_2_passthrough vlf_blf_iir_alpha_y", REC(xnr5_2_passthrough), I,
     AT(xnr5_2_passthrough, vlf_blf_iir_alpha_y, 0), 5000, 4095, false},
    {"call_info timestamp", REC(call_info), I, AT(call_info, timestamp, 0), -1, 0, false},
    {"meta_data lowest", REC(media_format), I, AT(media_format, meta_data, 0), -2147483648.0, -2147483647, false},

    // Unsigned scalars: compared unsigned, so all ones is large, never negative.
    {"gamma_lut_size all ones", REC(gamma_tone_map), U, AT(gamma_tone_map, gamma_lut_size, 0), 4294967295.0, 2048,
     false},
    {"oetf all ones", REC(media_format), U, AT(media_format, oetf, 0), 4294967295.0, 255, false},
    {"dcdc_thresh all ones", REC(xnr5_1_passthrough), U, AT(xnr5_1_passthrough, mf_blf_2dfir_dcdc_thresh_uv_v, 0),
     4294967295.0, 4290000000.0, false},
    {"dcdc_thresh at its cap", REC(xnr5_2_passthrough), U, AT(xnr5_2_passthrough, hf_blf_2dfir_dcdc_thresh_y_y, 0),
     4290000000.0, 4290000000.0, true},

    // Floats: clamps and NaN, which passes unchanged.
    {"gdc_wfov pitch_cylindrical", REC(gdc_wfov_mbr), F, AT(gdc_wfov_mbr, pitch_cylindrical, 0), 90.5, 90.0, false},
    {"gdc_wfov pitch NaN", REC(gdc_wfov_mbr), F, AT(gdc_wfov_mbr, pitch_cylindrical, 0), kNaN, kNaN, true},
    {"color_effect brightness_level", REC(color_effect), F, AT(color_effect, brightness_level, 0), 1.5, 1.0, false},
    {"color_effect saturation_factor", REC(color_effect), F, AT(color_effect, saturation_factor, 0), -1.0, 0.0, false},
    {"ccm gain high", REC(color_correction_matrix), F, AT(color_correction_matrix, ccm_gains, 4), 40000.0, 32767.0,
     false},
    {"ccm gain low", REC(color_correction_matrix), F, AT(color_correction_matrix, ccm_gains, 0), -40000.0, -32768.0,
     false},
    {"global_black_level cc1", REC(global_black_level), F, AT(global_black_level, cc1, 0), -1.0, 0.0, false},
    {"global_black_level cc1 NaN", REC(global_black_level), F, AT(global_black_level, cc1, 0), kNaN, kNaN, true},
    {"manual gain", REC(manual_digital_gain), F, AT(manual_digital_gain, gain, 0), 0.5, 1.0, false},
    {"manual gain NaN", REC(manual_digital_gain), F, AT(manual_digital_gain, gain, 0), kNaN, kNaN, true},
    {"wb_gains r high", REC(wb_gains), F, AT(wb_gains, r, 0), 200.0, 100.0, false},
    {"wb_gains_accurate gb negative", REC(wb_gains_accurate), F, AT(wb_gains, gb, 0), -1.0, 0.0, false},
    {"wb_gains_accurate gr NaN", REC(wb_gains_accurate), F, AT(wb_gains, gr, 0), kNaN, kNaN, true},
    {"hue_of_sectors NaN", REC(advanced_color_correction_matrix), F,
     AT(advanced_color_correction_matrix, hue_of_sectors, 7), kNaN, kNaN, true},
    {"exposure_ratios NaN", REC(exposure_parameters), F, AT(exposure_parameters, exposure_ratios, 2), kNaN, kNaN,
     true},
    {"gamma NaN", REC(gamma_tone_map), F, AT(gamma_tone_map, gamma, 100), kNaN, kNaN, true},

    // Arrays: the check stops at the first element out of range and leaves the later ones.
    {"ccm_matrices", REC(advanced_color_correction_matrix), F, AT(advanced_color_correction_matrix, ccm_matrices, 3),
     9.5, 8.0, false, AT(advanced_color_correction_matrix, ccm_matrices, 10), -9.0},
    {"vmo_dpc curve", REC(vmo_dpc), I, AT(vmo_dpc, cold_correction_strength_curve, 4), 5000, 4095, false,
     AT(vmo_dpc, cold_correction_strength_curve, 9), 5000},
    {"vmo_csc coefficient", REC(vmo_csc), I, AT(vmo_csc, rgb2yuv_coef, 5), -16384, -16383, false},
    {"bnlm3_3 nm_cu_slope", REC(bnlm3_3), I, AT(bnlm3_3, nm_cu_slope, 0), -65535, -65535, true},
    {"bnlm3_3 nm_cu_x", REC(bnlm3_3), I, AT(bnlm3_3, nm_cu_x, 0), -1, 0, false},
    {"bnlm detailix_coeffs", REC(bnlm), I, AT(bnlm, detailix_coeffs, 1), 1073741824, 1073741824, true},
    {"bnlm blend_texturegain", REC(bnlm), I, AT(bnlm, blend_texturegain, 3), 16777216, 16777216, true},
    {"gdc mode lut", REC(vmo_gdc_mode_lut), I, AT(vmo_gdc_mode_lut, lut, 0), 3000, 2047, false,
     AT(vmo_gdc_mode_lut, lut, 1), -3000},
    {"gdc5_private ldc_lut", REC(vmo_gdc5_private), I, AT(vmo_gdc5_private, ldc_lut, 255), 1073741823, 1073741823,
     true},
    {"tnr5_algo nm_luma_lut", REC(vmo_tnr5_algo), I, AT(vmo_tnr5_algo, nm_luma_lut, 0), 100, 500, false},
    {"vmo_vcud cu_noise_slopes", REC(vmo_vcud), I, AT(vmo_vcud, cu_noise_slopes, 2), -255, -255, true},
    {"xnr4_m one_div_64_lut", REC(vmo_xnr4_m), I, AT(vmo_xnr4_m, one_div_64_lut, 0), 256, 256, true},
    {"call_rate isp_uuids", REC(call_rate), I, AT(call_rate, isp_uuids, 2), -5, 0, false, AT(call_rate, isp_uuids, 3),
     -7},
    {"cas noise_model", REC(cas_1_0), I, AT(cas_1_0, noise_model, 6), 1, 2, false},
    {"dehaze airlight_color", REC(dehaze_1_0), I, AT(dehaze_1_0, airlight_color, 1), -32768, -32767, false},
    {"dehaze cu_trans_y", REC(dehaze_1_0), I, AT(dehaze_1_0, cu_trans_y, 5), 131071, 131071, true},
    {"dol_2_0 offset", REC(dol_2_0), I, AT(dol_2_0, offset, 1), -70000, -65536, false},
    {"dol_2_0 motion_model low", REC(dol_2_0), I, AT(dol_2_0, motion_model, 0), -32768, -32768, true},
    {"dol_2_0 motion_model high", REC(dol_2_0), I, AT(dol_2_0, motion_model, 5), 32767, 32767, true},
    {"dol_2_0 motion_signal_high", REC(dol_2_0), I, AT(dol_2_0, motion_signal_high, 0), 0, 1, false},
    {"dol_2_0 motion_signal_low", REC(dol_2_0), I, AT(dol_2_0, motion_signal_low, 0), 0, 0, true},
    {"dol_mapper mapping -1", REC(dol_mapper), I, AT(dol_mapper, mapping, 0), -1, -1, true},
    {"dol_mapper mapping -2", REC(dol_mapper), I, AT(dol_mapper, mapping, 0), -2, -1, false},
    {"dol_mapper mapping 65", REC(dol_mapper), I, AT(dol_mapper, mapping, 15), 65, 64, false},
    {"dpc_1_1 drop_pattern", REC(dpc_1_1), I, AT(dpc_1_1, drop_pattern, 3), 2, 1, false, AT(dpc_1_1, drop_pattern, 20),
     2},
    {"dpc_1_3 distance curve x", REC(dpc_1_3), I, AT(dpc_1_3, configunitcolddistvsmedian_x, 2), 4095, 4090, false},
    {"dpc_2_0 distance curve x", REC(dpc_2_0), I, AT(dpc_2_0, configunitcolddistvsmedian_x, 2), 4095, 4090, false},
    {"dpc_2_0 distance curve y", REC(dpc_2_0), I, AT(dpc_2_0, configunitcolddistvsmedian_y, 2), 4095, 4095, true},
    {"drc_2 gtm_slope_vec", REC(drc_2), I, AT(drc_2, gtm_slope_vec, 3), 40000, 32767, false, AT(drc_2, gtm_slope_vec, 5),
     40000},
    {"glim1_0 glu_start_bin", REC(glim1_0), I, AT(glim1_0, glu_start_bin, 1), 385, 383, false},
    {"gltm1_0 glu_start_bin", REC(gltm1_0), I, AT(gltm1_0, glu_start_bin, 1), 385, 385, true},
    {"lca grid shift", REC(lca_1_0), F, AT(lca_1_0, total_grid_shift_blue_x, 0), 7.0, 6.0, false,
     AT(lca_1_0, total_grid_shift_blue_x, 1), 7.0},
    {"glu_base_level0", REC(linearization2_0_0), I, AT(linearization2_0_0, glu_base_level0, 0), -32768, -32767, false},
    {"glu_step3", REC(linearization2_0_0), I, AT(linearization2_0_0, glu_step3, 2), 10, 9, false,
     AT(linearization2_0_0, glu_step3, 3), 10},
    {"meta_data top", REC(media_format), I, AT(media_format, meta_data, 11), 2147483647, 2147483647, true},
    {"ltm_cd cu_thr8_x", REC(ltm_cd_1_0), I, AT(ltm_cd_1_0, cu_thr8_x, 0), -1, 0, false, AT(ltm_cd_1_0, cu_thr8_x, 1),
     -1},
    {"mrc nm_pow", REC(mrc_1_0), I, AT(mrc_1_0, nm_pow, 0), -40000, -32768, false, AT(mrc_1_0, nm_pow, 1), -40000},
    {"pme homography", REC(pme_1_0), I, AT(pme_1_0, homography_matrix, 4), 1073741824, 1073741823, false},
    {"rgb_ir IRmodelSigma", REC(rgb_ir_2_0), I, AT(rgb_ir_2_0, IRmodelSigma, 0), 0, 1, false},
    {"sc_iefd unsharp_filter", REC(sc_iefd), I, AT(sc_iefd, unsharp_filter, 0), 300, 255, false,
     AT(sc_iefd, unsharp_filter, 1), 300},
    {"shading channel_r", REC(shading_table), F, AT(shading_table, channel_r, 0), 0.5, 1.0, false,
     AT(shading_table, channel_r, 1), 0.5},
    {"tnr5_3_x nm_luma_vals", REC(tnr5_3_x), I, AT(tnr5_3_x, nm_luma_vals, 0), 40, 50, false,
     AT(tnr5_3_x, nm_luma_vals, 1), 40},
    {"tnr7_ims d_ml", REC(tnr7_ims_1_0), I, AT(tnr7_ims_1_0, d_ml, 2), 3000, 2047, false, AT(tnr7_ims_1_0, d_ml, 5),
     4000},
    {"xnr5_1 d_wbg_min", REC(xnr5_1), I, AT(xnr5_1, d_wbg_min, 0), 9000, 8091, false, AT(xnr5_1, d_wbg_min, 1), 9000},
    {"xnr5_2 hf_lcs_cu_slope low", REC(xnr5_2), I, AT(xnr5_2, hf_lcs_cu_slope, 0), -513, -512, false},
    {"xnr5_2 hf_lcs_cu_slope high", REC(xnr5_2), I, AT(xnr5_2, hf_lcs_cu_slope, 4), 512, 511, false},
    {"xnr5_2_passthrough hf_lcs_cu_slope", REC(xnr5_2_passthrough), I, AT(xnr5_2_passthrough, hf_lcs_cu_slope, 0),
     -2047, -2047, true},
    {"xnr5_2_passthrough hf_lcs_cu_slope below", REC(xnr5_2_passthrough), I,
     AT(xnr5_2_passthrough, hf_lcs_cu_slope, 0), -2048, -2047, false},
    {"colordependent_a", REC(xnr5_1_passthrough), I, AT(xnr5_1_passthrough, hf_blf_noisemodel_colordependent_a, 0), 2000,
     1023, false, AT(xnr5_1_passthrough, hf_blf_noisemodel_colordependent_a, 1), 2000},

    // Aliases validate with the ranges of their base.
    {"crop_video left_border", REC(crop_video), I, AT(crop_stills, left_border, 0), 70000, 65535, false},
    {"gdc5_hw filter_size", REC(gdc5_hw), I, AT(vmo_gdc4_2_hw, filter_size, 0), 3, 4, false},
    {"glim2_0 glu_start_bin", REC(glim2_0), I, AT(glim1_0, glu_start_bin, 1), 385, 383, false},
    {"gltm2_0 glu_gen_lut_size", REC(gltm2_0), I, AT(gltm1_0, glu_gen_lut_size, 0), 100, 129, false},
    {"linearization2_0_0_b glu_base_level0", REC(linearization2_0_0_b), I, AT(linearization2_0_0, glu_base_level0, 0),
     -32768, -32767, false},
    {"linearization2_0_0_c glu_step3", REC(linearization2_0_0_c), I, AT(linearization2_0_0, glu_step3, 2), 10, 9, false},
    {"lsca_results_xnr _centerX", REC(lsca_results_xnr), I, AT(lsca_results_vcud, _centerX, 0), 100, 100, true},
    {"rgb_ir_2_1 grid index", REC(rgb_ir_2_1), I, AT(rgb_ir_2_0, IRmodelGridIndices, 4), -2, -1, false,
     AT(rgb_ir_2_0, IRmodelGridIndices, 6), -2},
    {"see2 edge_max", REC(see2), I, AT(see, edge_max, 0), 256, 255, false},
    {"tnr5_22 tbd_sim_gain", REC(tnr5_22), I, AT(tnr5_21, tbd_sim_gain, 0), 4, 5, false},
    {"tnr7_bc_1_1 coeffs", REC(tnr7_bc_1_1), I, AT(tnr7_bc_1_0, coeffs, 1), 3000, 2047, false},
};

// Widens the field to double so one comparison covers all three kinds. Widening a float is exact,
// so a clamp result such as 90.0f reads as 90.0 and EXPECT_EQ can compare it without a tolerance.
double read(const RecordBuffer& record, Kind kind, std::size_t offset) {
  switch (kind) {
    case Kind::kInt32:
      return record.get<int32_t>(offset);
    case Kind::kUint32:
      return record.get<uint32_t>(offset);
    case Kind::kFloat:
      return record.get<float>(offset);
  }
  // Reached only when kind holds a value outside the three enumerators. It keeps every path
  // returning a value.
  return 0;
}

// Narrows the table's double to the field's type before storing it. The table's written values all
// lie inside the target type's range, so the stored bits are exactly the value the row names.
void write(RecordBuffer& record, Kind kind, std::size_t offset, double value) {
  switch (kind) {
    case Kind::kInt32:
      record.set(offset, static_cast<int32_t>(value));
      break;
    case Kind::kUint32:
      record.set(offset, static_cast<uint32_t>(value));
      break;
    case Kind::kFloat:
      record.set(offset, static_cast<float>(value));
      break;
  }
}

// NaN never compares equal, even to itself, so a NaN expectation is met by any NaN and not by an
// equality check.
void expect_value(double actual, double expected) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual));
  } else {
    EXPECT_EQ(actual, expected);
  }
}

// For each row: build a fresh record, write the bad value and any second array element, run
// Validate, and check its answer and the clamped value. It then checks that the later element is
// untouched and runs Validate a second time to find out what the first call left out of range.
TEST(AlgoClamp, ValidateClampsEachFieldToItsRange) {
  // After all rows, the check at the end expects lines() to be empty, so none of these Validate
  // calls may log through the capture.
  rux_test::LogCapture log;
  for (const ClampCase& c : kCases) {
    // Each expectation that fails inside this iteration is reported with the row's name attached.
    SCOPED_TRACE(c.what);
    // A fresh buffer for every row, so a clamp made for one row never shows up in the next.
    RecordBuffer record(c.uuid);
    write(record, c.kind, c.offset, c.written);
    // Written after the first value, into a later element of the same array, so the first
    // out-of-range element Validate meets is the one at offset.
    if (c.other_offset != 0) write(record, c.kind, c.other_offset, c.other);
    // Compared with in_range, so a row that changes nothing must get true, and a clamp anywhere
    // must get false.
    EXPECT_EQ(c.validate(record.data()), c.in_range);
    expect_value(read(record, c.kind, c.offset), c.expected);
    // The later element still holds its out-of-range value, which shows the array check stopped at
    // the first bad element and did not go on to clamp the rest.
    if (c.other_offset != 0) expect_value(read(record, c.kind, c.other_offset), c.other);
    // Everything else is back in range: a second Validate clamps only what the first left.
    const bool second = c.validate(record.data());
    // True exactly when the row wrote no second element.
    EXPECT_EQ(second, c.other_offset == 0);
  }
  // Clamping must happen without logging through the capture.
  EXPECT_TRUE(log.lines().empty());
}

// Every field is tested whatever the fields before it gave.
TEST(AlgoClamp, ValidateTestsEveryField) {
  // Both fields are out of range. A single call clamping both shows that a failing field does not
  // end Validate.
  RecordBuffer awb(rux::jeb_rux_algo_uuid_awb_statistics_parameters);
  awb.set<int32_t>(AT(awb_statistics_parameters, max_grid_width, 0), 1);
  awb.set<int32_t>(AT(awb_statistics_parameters, max_grid_height, 0), 100);
  // max_grid_width 1 rises to its lower bound 2, and max_grid_height 100 falls to its upper bound
  // 72, both in this one call.
  EXPECT_FALSE(Validate(static_cast<rux::jeb_rux_algo_awb_statistics_parameters_t*>(awb.data())));
  EXPECT_EQ(awb.get<int32_t>(AT(awb_statistics_parameters, max_grid_width, 0)), 2);
  EXPECT_EQ(awb.get<int32_t>(AT(awb_statistics_parameters, max_grid_height, 0)), 72);

  // An array stopped at its first bad element; the fields after it are still tested.
  RecordBuffer rates(rux::jeb_rux_algo_uuid_call_rate);
  // The bad element stops the isp_uuids array, but the scalar after it must still be checked.
  rates.set<int32_t>(AT(call_rate, isp_uuids, 2), -5);
  // Set after the array in field order, so this shows a check continuing after an array that
  // stopped early.
  rates.set<int32_t>(AT(call_rate, execution_interval, 0), -1);
  EXPECT_FALSE(Validate(static_cast<rux::jeb_rux_algo_call_rate_t*>(rates.data())));
  EXPECT_EQ(rates.get<int32_t>(AT(call_rate, isp_uuids, 2)), 0);
  // -1 is raised to 0 even though isp_uuids already failed in the same call.
  EXPECT_EQ(rates.get<int32_t>(AT(call_rate, execution_interval, 0)), 0);

  // Three fields: a float array whose element 0 is bad, a later float array whose last element
  // (index 4095) is bad, and an int field.
  RecordBuffer lca(rux::jeb_rux_algo_uuid_lca_1_0);
  // 7.0 is above the 6.0 limit the table shows for this array, so the array check stops here at
  // element 0.
  lca.set<float>(AT(lca_1_0, total_grid_shift_blue_x, 0), 7.0f);
  // The only bad element of total_grid_shift_red_y is its last one, so clamping it shows the whole
  // of this array is scanned.
  lca.set<float>(AT(lca_1_0, total_grid_shift_red_y, 4095), -7.0f);
  lca.set<int32_t>(AT(lca_1_0, grid_cell_dim_y, 0), 300);
  EXPECT_FALSE(Validate(static_cast<rux::jeb_rux_algo_lca_1_0_t*>(lca.data())));
  // -7.0 clamped to -6.0 shows this array uses the same limit of 6 as the blue shift.
  EXPECT_EQ(lca.get<float>(AT(lca_1_0, total_grid_shift_red_y, 4095)), -6.0f);
  // The int field after both arrays is clamped too, from 300 down to 256.
  EXPECT_EQ(lca.get<int32_t>(AT(lca_1_0, grid_cell_dim_y, 0)), 256);

  RecordBuffer drc(rux::jeb_rux_algo_uuid_drc_2);
  // Stops gtm_slope_vec at element 3, as in the table row for drc_2.
  drc.set<int32_t>(AT(drc_2, gtm_slope_vec, 3), 40000);
  // A separate array that follows gtm_slope_vec, with its own bad first element.
  drc.set<int32_t>(AT(drc_2, gtm_offset_vec, 0), -1);
  EXPECT_FALSE(Validate(static_cast<rux::jeb_rux_algo_drc_2_t*>(drc.data())));
  // Clamped to 0 even though the array before it stopped early.
  EXPECT_EQ(drc.get<int32_t>(AT(drc_2, gtm_offset_vec, 0)), 0);

  // An alias answers as its base would on the same bytes.
  RecordBuffer video(rux::jeb_rux_algo_uuid_crop_video);
  // The two buffers get the same writes, so any difference in answer or bytes would come from
  // video using different ranges from stills.
  RecordBuffer stills(rux::jeb_rux_algo_uuid_crop_stills);
  // bypass 2 and bottom_border -3 are both out of range, so each Validate must clamp two fields.
  for (RecordBuffer* r : {&video, &stills}) {
    r->set<int32_t>(AT(crop_stills, bypass, 0), 2);
    r->set<int32_t>(AT(crop_stills, bottom_border, 0), -3);
  }
  // The two calls act on separate buffers, so the order in which they run does not matter.
  EXPECT_EQ(Validate(static_cast<rux::jeb_rux_algo_crop_video_t*>(video.data())),
            Validate(static_cast<rux::jeb_rux_algo_crop_stills_t*>(stills.data())));
  // All the bytes match, not just the two fields written, so the alias changes nothing that its
  // base leaves alone.
  EXPECT_EQ(std::memcmp(video.data(), stills.data(), video.size()), 0);
  // The common result is bypass clamped to 1 and bottom_border raised to 0.
  EXPECT_EQ(video.get<int32_t>(AT(crop_stills, bypass, 0)), 1);
  EXPECT_EQ(video.get<int32_t>(AT(crop_stills, bottom_border, 0)), 0);
}

}  // namespace
