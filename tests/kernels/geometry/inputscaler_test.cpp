// Input scalers vmo_inputscaler and vmo_inputscalerv2: the table of cases (factor choice,
// normalisation, anti-aliasing rows, white-balance gains, the green gain folded into the green
// kernel, the bypass set) run through both records.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kernels/geometry/inputscaler_cases.h"
#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using namespace inputscaler_test;

using rux_test::make_run_kernel;

using Fields = std::map<std::string, std::vector<int32_t>>;

// Each field is stored by a call: an initializer list of all the fields' vectors in one expression
// is slow to compile.
void put(Fields& fields, const char* name, const int32_t* first, const int32_t* last) {
  // assign replaces any vector already under the name, so a name put twice keeps its last values.
  fields[name].assign(first, last);
}
void put(Fields& fields, const char* name, std::initializer_list<int32_t> values) {
  put(fields, name, values.begin(), values.end());
}
template <std::size_t N>
void put_array(Fields& fields, const char* name, const int32_t (&values)[N]) {
  // N comes from the array type, so the whole fixed-size array is copied.
  put(fields, name, values, values + N);
}

// The record is flattened into vectors under the names the cases use in expected. Small arrays are
// copied whole; the 96-entry ones are sampled (the first 24 red weights, the last 24 blue
// positions, single green and cbf entries). The same code serves both record types because they
// share these member names.
template <typename Record>
Fields fields_of(const Record& r) {
  Fields fields;
  put(fields, "bypass", {r.block_bypass, r.demo_bypass, r.scaler_bypass});
  put(fields, "ratio", {r.vnumerator, r.hnumerator, r.vdenominator, r.hdenominator});
  put(fields, "norm", {r.norm_mul, r.norm_shift, r.shift_to_lb});
  put(fields, "frame", {r.Input_Frame_Width, r.output_height, r.output_width});
  put(fields, "gains", {r.r_wb_gain, r.g_wb_gain, r.b_wb_gain, r.bayer_type});
  put(fields, "fixed", {r.output_sensor_mode, r.input_is_bayer, r.input_sensor_mode, r.is_ul_w});
  put_array(fields, "lut_values", r.lut_values);
  put_array(fields, "lut_shifts1", r.lut_shifts1);
  put_array(fields, "lut_output_values", r.lut_output_values);
  put_array(fields, "kernel_g_coef", r.kernel_g_coef);
  put(fields, "kernel_g_norm", {r.kernel_g_norm});
  put(fields, "cbi_r_wgt[0..23]", r.cbi_r_wgt, r.cbi_r_wgt + 24);
  put(fields, "cbi_b_pos[72..95]", r.cbi_b_pos + 72, r.cbi_b_pos + 96);
  put(fields, "cbi_g", {r.cbi_g_pos[0], r.cbi_g_pos[95], r.cbi_g_wgt[0], r.cbi_g_wgt[95]});
  put(fields, "cbf", {r.cbf_div_cu_x[1], r.cbf_div_cu_y[10], r.cbf_div_cu_slope[0]});
  put_array(fields, "wb_matrix", r.wb_matrix);
  return fields;
}

const std::vector<Case>& cases() {
  // The table is built once, on the first call, by moving the five groups in a fixed order; later
  // calls return the same vector.
  static const std::vector<Case> table = [] {
    std::vector<Case> all;
    for (std::vector<Case> (*part)() :
         {&unit_and_half_size_cases, &factor_cases, &crop_cases, &gain_cases, &bypass_cases}) {
      std::vector<Case> group = part();
      all.insert(all.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
    }
    return all;
  }();
  return table;
}

template <typename Record,
          int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_inputscaler_t*,
                             const rux::jeb_rux_algo_wb_gains_accurate_t*, Record*)>
void check_all(jeb_rux_uuid uuid) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    rux_test::LogCapture log;
    jeb_isp_vmo_resolution_info info = c.info;
    // Without has_resolution the entry carries a null resolution pointer, which is how the bypass
    // cases test missing sizes.
    jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid, c.enable, c.has_resolution ? &info : nullptr);
    rux::jeb_rux_algo_vmo_inputscaler_t params{c.block_bypass, c.demo_bypass, c.scaler_bypass, c.aliasing};
    rux::jeb_rux_algo_wb_gains_accurate_t gains{c.gains.gr, c.gains.r, c.gains.b, c.gains.gb};
    // The record is poisoned, so a field the kernel never writes shows up as the fill value in the
    // comparison.
    auto record = rux_test::poisoned<Record>();
    // Every case expects 0, including those with a missing entry or missing gains.
    EXPECT_EQ(Compute(c.has_entry ? &entry : nullptr, &params, c.has_gains ? &gains : nullptr, record.get()), 0);
    const auto fields = fields_of(*record);
    // map::at throws for a name fields_of never put, and the test reports it as a failure.
    for (const auto& [name, value] : c.expected) EXPECT_EQ(fields.at(name), value) << name;
    // The log lines must match exactly and in order; an empty expected list means nothing may be
    // logged.
    EXPECT_EQ(log.texts(), c.log);
  }
}

TEST(InputScaler, FactorRowsGainsAndBypass) {
  // The same case table runs through each record type with its own kernel id.
  check_all<jeb_rux_isp_vmo_inputscaler_t, &jeb_rux_compute_vmo_inputscaler>(rux::kernel_id::vmo_inputscaler);
}

TEST(InputScaler, FactorRowsGainsAndBypassV2) {
  check_all<jeb_rux_isp_vmo_inputscalerv2_t, &jeb_rux_compute_vmo_inputscalerv2>(rux::kernel_id::vmo_inputscalerv2);
}

}  // namespace
