/*
 * Checks chosen fields of twenty tuning record types against fixed bounds, with one
 * validate_subset overload per type. validate_rux_input_subset visits each type's record slot in
 * the structure, passes over slots that are null, and hands each record to its overload. Templates
 * cover the record types that share a field set. Each function joins its checks with &=, so every
 * check runs even after one fails, and the result is true only when all of them pass.
 */
#include "run/input_subset.h"

#include "records/record_ops.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tone.h"
#include "rux/records/algo/xnr.h"

using rux::rec::check;

namespace {

// The three defect pixel record types start with the same eight distance curves.
template <typename DpcRecord>
bool clamp_distance_curves(DpcRecord* r) {
  // Every call in this file passes the upper bound before the lower one. Here the x curves stop at
  // 4090, while the y curves reach 4095.
  bool ok = true;
  ok &= check(r->configunitcolddistvsmedian_x, 4090, 0, "configunitcolddistvsmedian_x");
  ok &= check(r->configunitcolddistvsmedian_y, 4095, 0, "configunitcolddistvsmedian_y");
  ok &= check(r->configunitcolddistvsneighb_x, 4090, 0, "configunitcolddistvsneighb_x");
  ok &= check(r->configunitcolddistvsneighb_y, 4095, 0, "configunitcolddistvsneighb_y");
  ok &= check(r->configunithotdistvsmedian_x, 4090, 0, "configunithotdistvsmedian_x");
  ok &= check(r->configunithotdistvsmedian_y, 4095, 0, "configunithotdistvsmedian_y");
  ok &= check(r->configunithotdistvsneighb_x, 4090, 0, "configunithotdistvsneighb_x");
  ok &= check(r->configunithotdistvsneighb_y, 4095, 0, "configunithotdistvsneighb_y");
  return ok;
}

// The distortion hardware records: LUT partitioning and interpolation filter size.
template <typename GdcRecord>
bool clamp_partitioning_then_filter(GdcRecord* r) {
  // The gdc5 overload checks the same two fields in the opposite order, so it is written out
  // rather than using this template.
  bool ok = true;
  ok &= check(r->num_of_lut_partitioning, 4, 1, "num_of_lut_partitioning");
  ok &= check(r->filter_size, 6, 4, "filter_size");
  return ok;
}

template <typename ScalerRecord>
bool clamp_luma_filter(ScalerRecord* r) {
  return check(r->luma_filter_type, 2, 0, "luma_filter_type");
}

template <typename RgbIrRecord>
bool clamp_grid_indices(RgbIrRecord* r) {
  // The lower bound is -1 rather than 0, unlike every other check in this file.
  return check(r->IRmodelGridIndices, 15, -1, "IRmodelGridIndices");
}

// The record a slot points at; a slot no run has set yet (null) is passed over.
template <typename Record>
bool clamp_slot(jeb_rux_structure* structure) {
  // The row comes from the record type's algo_record_info, so the slot that is read matches the
  // type of the static_cast.
  auto* record = static_cast<Record*>(structure->algo_record_slots[rux::algo_record_info<Record>::row]);
  // A null slot counts as passing, so a record that was never set cannot fail the whole
  // validation. Otherwise, overload resolution on Record* picks the matching validate_subset.
  return record == nullptr || validate_subset(record);
}

}  // namespace

// Both range fields share the 16383 upper bound.
bool validate_subset(rux::jeb_rux_algo_bnlm_t* r) {
  bool ok = true;
  ok &= check(r->detailix_x_range, 16383, 0, "detailix_x_range");
  ok &= check(r->sad_mu_x_range, 16383, 0, "sad_mu_x_range");
  return ok;
}

bool validate_subset(rux::jeb_rux_algo_disparity_t* r) { return check(r->local_contrast_x, 63, 0, "local_contrast_x"); }

bool validate_subset(rux::jeb_rux_algo_gamma_tone_map_t* r) {
  bool ok = true;
  // Both LUT sizes take unsigned bounds, unlike the int bounds used elsewhere.
  ok &= check(r->gamma_lut_size, 2048u, 0u, "gamma_lut_size");
  ok &= check(r->tone_map_lut_size, 2048u, 0u, "tone_map_lut_size");
  return ok;
}

// The two older distortion record types share the template's partitioning and filter checks.
bool validate_subset(rux::jeb_rux_algo_vmo_gdc_hw_t* r) { return clamp_partitioning_then_filter(r); }
bool validate_subset(rux::jeb_rux_algo_vmo_gdc_mode_lut_t* r) { return clamp_partitioning_then_filter(r); }

// This type has interpolation_type in place of LUT partitioning, so it does not use the template.
bool validate_subset(rux::jeb_rux_algo_vmo_gdc4_2_hw_t* r) {
  bool ok = true;
  ok &= check(r->filter_size, 6, 4, "filter_size");
  ok &= check(r->interpolation_type, 3, 0, "interpolation_type");
  return ok;
}

bool validate_subset(rux::jeb_rux_algo_gdc5_hw_t* r) {
  bool ok = true;
  ok &= check(r->filter_size, 6, 4, "filter_size");
  ok &= check(r->num_of_lut_partitioning, 4, 1, "num_of_lut_partitioning");
  return ok;
}

bool validate_subset(rux::jeb_rux_algo_dpc_2_0_t* r) { return clamp_distance_curves(r); }
bool validate_subset(rux::jeb_rux_algo_dpc_1_3_t* r) { return clamp_distance_curves(r); }
bool validate_subset(rux::jeb_rux_algo_dpc_1_1_t* r) { return clamp_distance_curves(r); }

// The shading table's width and height are each bounded by 128 and 0.
bool validate_subset(rux::jeb_rux_algo_shading_table_t* r) {
  bool ok = true;
  ok &= check(r->width, 128, 0, "width");
  ok &= check(r->height, 128, 0, "height");
  return ok;
}

// Both xnr versions check only filter_size_uv.
bool validate_subset(rux::jeb_rux_algo_xnr5_1_t* r) { return check(r->filter_size_uv, 15, 0, "filter_size_uv"); }
bool validate_subset(rux::jeb_rux_algo_xnr5_2_t* r) { return check(r->filter_size_uv, 15, 0, "filter_size_uv"); }
bool validate_subset(rux::jeb_rux_algo_rgb_ir_2_0_t* r) { return clamp_grid_indices(r); }
bool validate_subset(rux::jeb_rux_algo_rgb_ir_2_1_t* r) { return clamp_grid_indices(r); }
// All four output scaler variants share the single luma_filter_type check.
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_dp_t* r) { return clamp_luma_filter(r); }
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_ppp_t* r) { return clamp_luma_filter(r); }
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_dp_1_1_t* r) { return clamp_luma_filter(r); }
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_ppp_1_1_t* r) { return clamp_luma_filter(r); }

bool validate_subset(rux::jeb_rux_algo_pme_1_0_t* r) {
  bool ok = true;
  // Both lower bounds here are above zero: y runs from 32 to 128, and x from 128 to 255.
  ok &= check(r->dest_block_size_max_y, 128, 32, "dest_block_size_max_y");
  ok &= check(r->dest_block_size_max_x, 255, 128, "dest_block_size_max_x");
  return ok;
}

// The order of these calls only sets the order in which the checks run. The result is true only
// when every non-null record passes.
bool validate_rux_input_subset(jeb_rux_structure* s) {
  bool ok = true;
  ok &= clamp_slot<rux::jeb_rux_algo_bnlm_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_disparity_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_gamma_tone_map_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_vmo_gdc_hw_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_vmo_gdc_mode_lut_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_vmo_gdc4_2_hw_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_gdc5_hw_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_dpc_2_0_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_dpc_1_3_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_dpc_1_1_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_shading_table_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_xnr5_1_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_xnr5_2_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_rgb_ir_2_0_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_rgb_ir_2_1_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_sc_outputscaler_dp_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_sc_outputscaler_ppp_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_sc_outputscaler_dp_1_1_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_sc_outputscaler_ppp_1_1_t>(s);
  ok &= clamp_slot<rux::jeb_rux_algo_pme_1_0_t>(s);
  return ok;
}
