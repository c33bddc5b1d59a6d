// Inputs shared by the tests of the b2i_bnr_1_0 kernel: its tuning, white-balance gains, a flat
// shading table and the luma weights.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kernels/nr/b2i_bnr_1_0.h"
#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace b2i_bnr_test {

using rux_test::defaults;
using rux_test::vec;

namespace id = rux::kernel_id;

// Bundles default b2i_bnr tuning, white-balance gains and luma weights with a heap-held shading
// table, so a test can change one input and call the kernel through run. The constructor prepares
// the table with rux::init before any run. run passes the four records and a null sixth argument,
// and with_shading false passes a null table instead.
struct BnrInputs {
  rux::jeb_rux_algo_b2i_bnr_t bnr = defaults<rux::jeb_rux_algo_b2i_bnr_t>();
  rux::jeb_rux_algo_wb_gains_t wb = defaults<rux::jeb_rux_algo_wb_gains_t>();
  // The table is held by pointer and filled by rux::init in the constructor, not by defaults.
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::jeb_rux_algo_linear_rgb2luma_t luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
  BnrInputs() { rux::init(shading.get()); }
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_b2i_bnr_1_0_t* out, bool with_shading = true) {
    return jeb_rux_compute_b2i_bnr_1_0(entry, &bnr, &wb, with_shading ? shading.get() : nullptr, &luma, nullptr, out);
  }
};

}  // namespace b2i_bnr_test
