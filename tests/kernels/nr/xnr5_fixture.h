// Inputs and helpers shared by the tests of the five-band YUV noise reducers xnr_5_1 and xnr_5_2.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/algo/xnr5_passthrough.h"
#include "rux/records/isp/xnr5.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace xnr5_test {

namespace id = rux::kernel_id;
using Ints = std::vector<int32_t>;

// Copies a fixed-size register array into an Ints vector, with N taken from the array type, so a
// whole array compares in one EXPECT_EQ.
template <typename T, std::size_t N>
Ints ints(const T (&a)[N]) {
  return Ints(a, a + N);
}

// Sets the 32 samples of each of the 13 linear noise curves, y, u and v of hf, mf, lf and vlf plus
// y of vhf, to one value.
template <typename Tuning>
void flat_curves(Tuning& t, int32_t value) {
  for (auto* c : {t.hf_noisemodel_linear_values_y, t.hf_noisemodel_linear_values_u, t.hf_noisemodel_linear_values_v,
                  t.mf_noisemodel_linear_values_y, t.mf_noisemodel_linear_values_u, t.mf_noisemodel_linear_values_v,
                  t.lf_noisemodel_linear_values_y, t.lf_noisemodel_linear_values_u, t.lf_noisemodel_linear_values_v,
                  t.vlf_noisemodel_linear_values_y, t.vlf_noisemodel_linear_values_u, t.vlf_noisemodel_linear_values_v,
                  t.vhf_noisemodel_linear_values_y}) {
    std::fill(c, c + 32, value);
  }
}

// Inputs of both kernels; run1 / run2 call xnr_5_1 / xnr_5_2 with them.
struct Xnr5Inputs {
  // The shading table is held on the heap and handed to the kernels through get().
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::jeb_rux_algo_xnr5_1_t tuning1{};
  rux::jeb_rux_algo_xnr5_2_t tuning2{};
  rux::jeb_rux_algo_xnr5_1_passthrough_t passthrough{};
  rux::jeb_rux_algo_xnr5_plc_adaptation_t plc{};
  vuq_general_data_t general{};
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  rux::jeb_rux_algo_wb_gains_accurate_t wb{};
  rux::jeb_rux_algo_dol_1_0_t dol{};
  jeb_dlexa_results dlexa{};
  // Null by default, so xnr_5_2 runs without RGB-IR or gbce results unless a test points these at
  // its own.
  const jeb_qov_rgbir_t* rgbir = nullptr;
  const jeb_qov_gbce_results* gbce = nullptr;
  // Uncropped 1920 x 1080; the constructor points entry.resolution_history at this member, so
  // tests change the history by assigning to it.
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  // Built for xnr_5_1; each run sets kernel_uuid before the call, so one entry serves both
  // kernels.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::xnr_5_1);
  Xnr5Inputs() {
    rux::init(shading.get());
    rux::init(&tuning1);
    rux::init(&tuning2);
    rux::init(&passthrough);
    rux::init(&plc);
    rux::init(&exposure);
    rux::init(&wb);
    rux::init(&dol);
    // Bypass is cleared after init so both kernels compute the frame.
    tuning1.xnr_bypass = 0;
    tuning2.xnr_bypass = 0;
    general.bit_depth_packed = 10;
    entry.resolution_history = &history;
  }
  // Applies `change` to both tunings.
  template <typename Change>
  void tune(Change change) {
    // change must be generic, such as a lambda taking auto&, since the two tunings are different
    // types.
    change(tuning1);
    change(tuning2);
  }
  int32_t run(jeb_rux_isp_xnr_5_1_t* r) {
    entry.kernel_uuid = id::xnr_5_1;
    return jeb_rux_compute_xnr_5_1(&entry, shading.get(), &tuning1, &passthrough, &general, &exposure, &wb, &dol,
                                   &dlexa, r);
  }
  int32_t run(jeb_rux_isp_xnr_5_2_t* r) {
    entry.kernel_uuid = id::xnr_5_2;
    return jeb_rux_compute_xnr_5_2(&entry, shading.get(), &tuning2, &plc, &general, &exposure, &wb, &dol, &dlexa, rgbir,
                                   gbce, r);
  }
};

// Runs `check` on the records of both kernels computed from the same inputs.
template <typename Setup, typename Check>
void for_both(Setup setup, Check check) {
  {
    // Each kernel gets fresh inputs and a poisoned record; a failed ASSERT_EQ returns from
    // for_both, so check never sees an unwritten record and a failing xnr_5_1 skips xnr_5_2.
    SCOPED_TRACE("xnr_5_1");
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    check(*r);
  }
  {
    SCOPED_TRACE("xnr_5_2");
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    check(*r);
  }
}

}  // namespace xnr5_test
