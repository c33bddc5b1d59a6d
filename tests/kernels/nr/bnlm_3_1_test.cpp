// The bnlm_3_1 kernel: its defaults and the no-op record. Expected values are worked out by hand in
// the comments.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;
using rux_test::vec;

namespace id = rux::kernel_id;

// ---------------------------------------------------------------------------------------------
// bnlm_3_1

TEST(Bnlm31, DefaultsOrNoOpValues) {
  auto bnlm3 = defaults<rux::jeb_rux_algo_bnlm3_t>();
  auto wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
  vuq_general_data_t general{};
  auto shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(shading.get());
  auto luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
  auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  auto control = defaults<rux::jeb_rux_algo_manual_noise_control_t>();
  auto sve = defaults<rux::jeb_rux_algo_sve_t>();
  auto exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  jeb_dlexa_results dlexa{};
  auto black = defaults<rux::jeb_rux_algo_global_black_level_t>();
  auto dol = defaults<rux::jeb_rux_algo_dol_1_0_t>();
  // The entry starts disabled, as the first runs need; the enabled case later sets enable on this
  // same object, so the cases must run in the order shown.
  auto entry = rux_test::make_run_kernel(id::bnlm_3_1, 0);

  // The lambda captures every algo input by reference, so only the run-kernel entry, the dlexa
  // results and the output record change from call to call.
  auto run = [&](const jeb_isp_vmo_run_kernels* e, const jeb_dlexa_results* d, jeb_rux_isp_bnlm_3_1_t* record) {
    return jeb_rux_compute_bnlm_3_1(e, &bnlm3, &wb, &general, shading.get(), &luma, &ccm, &control, &sve, &exposure, d,
                                    &black, &dol, record);
  };
  // The defaults: every field 0 but alpha_i_max 1, the edge measure unit {13, 26, 27, 28} /
  // {0, 64, 64} / {315, 0, 0}, the noise units' x {0, 317, 0 ...}, the input compression unit and
  // the identity units (knots 0, 2184, 4369, ... 32767, slope 32).
  const auto expect_defaults = [](const jeb_rux_isp_bnlm_3_1_t& r, const std::string& name) {
    // Five scalar fields are packed into one vector, so a mismatch prints all five together,
    // tagged with the case name.
    EXPECT_EQ((std::vector<int32_t>{r.bayer_fmt, r.bypass, r.run_on_y, r.sigma_flat, r.alpha_i_max}),
              (std::vector<int32_t>{0, 0, 0, 0, 1}))
        << name;
    EXPECT_EQ(vec(r.cu_ed_measure_x), (std::vector<int32_t>{13, 26, 27, 28})) << name;
    EXPECT_EQ(vec(r.cu_ed_measure_slope), (std::vector<int32_t>{315, 0, 0})) << name;
    EXPECT_EQ(vec(r.cu_nm_block_x), (std::vector<int32_t>{0, 317, 0, 0, 0, 0, 0, 0, 0, 0})) << name;
    EXPECT_EQ(vec(r.cu_nm_block_slope),
              (std::vector<int32_t>{0, -65536, -65536, -65536, -65536, -65536, -65536, -65536, -65536}))
        << name;
    // Only the last input compression knot and the first slope are spot-checked here, not the
    // whole curve.
    EXPECT_EQ(r.cu_input_compression_x[15], 32609) << name;
    EXPECT_EQ(r.cu_input_compression_slope[0], 37837) << name;
    // The identity knots step by 32767/15, about 2184.47, rounded: knot 1 is 2184, knot 2 is
    // 4368.93, which rounds to 4369, and y[14] equals knot 14, 30582.6, which rounds to 30583.
    EXPECT_EQ(
        (std::vector<int32_t>{r.cu_output_compression_x[1], r.cu_output_compression_x[2], r.cu_output_compression_x[15],
                              r.cu_output_compression_y[14], r.cu_output_compression_slope[7]}),
        (std::vector<int32_t>{2184, 4369, 32767, 30583, 32}))
        << name;
    EXPECT_EQ(vec(r.cu_lsc_coeff_b_slope), std::vector<int32_t>(5, 0)) << name;
  };

  jeb_rux_isp_bnlm_3_1_t r;
  // Poisoning before each run keeps values left by an earlier run from passing the checks.
  rux_test::poison(r);
  ASSERT_EQ(run(&entry, &dlexa, &r), 0);
  // Disabled with every input: the no-op record, all zeros.
  jeb_rux_isp_bnlm_3_1_t zeros;
  std::memset(&zeros, 0, sizeof zeros);
  // memcmp compares every byte, so this passes only if the kernel overwrote the whole poisoned
  // record, padding included, not just its named fields.
  EXPECT_EQ(std::memcmp(&r, &zeros, sizeof r), 0);
  // Disabled but without the dlexa results: the defaults.
  rux_test::poison(r);
  // A disabled entry alone does not give the no-op record; without dlexa results the kernel writes
  // the defaults instead.
  ASSERT_EQ(run(&entry, nullptr, &r), 0);
  expect_defaults(r, "disabled, no dlexa");
  // Enabled: the defaults.
  entry.enable = 1;
  rux_test::poison(r);
  ASSERT_EQ(run(&entry, &dlexa, &r), 0);
  expect_defaults(r, "enabled");
  // No entry: the defaults.
  rux_test::poison(r);
  // A null entry is handled like the enabled case and yields the defaults, not an error.
  ASSERT_EQ(run(nullptr, &dlexa, &r), 0);
  expect_defaults(r, "no entry");

  rux_test::LogCapture log;
  // A null output record is the one input here that fails: the call returns -1.
  EXPECT_EQ(run(&entry, &dlexa, nullptr), -1);
  // Exactly one log line is expected, so any extra message from the failing call breaks the test.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: bnlm_3_1: no valid output pointer.");
}

}  // namespace
