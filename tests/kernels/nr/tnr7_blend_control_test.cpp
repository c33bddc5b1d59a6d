// Seventh-generation temporal noise reduction: blend control, both versions. Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/tnr7_fixture.h"

namespace tnr7_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Blend control, both versions

// Tuning away from the defaults: enabled in GPU mode, coefficients 100, 200, 300, sensitivity 77,
// global protection on with its curve 10, 20, 30 / 40, 50, and a motion-statistics update limit.
template <typename Bc, typename Ims>
struct BcInputs {
  // Starts from rux_test::defaults. Every field the constructor sets below differs from the record
  // defaults that expect_bc_defaults checks, so a fallback record cannot pass as a computed frame.
  Bc tuning = rux_test::defaults<Bc>();
  Ims statistics = rux_test::defaults<Ims>();
  // Input and output are both 1920 x 1080. Of the two kernels, only the 1_1 cases vary the output
  // size: ComputedFrame changes it, and FallbacksAndFailures sets it to zero or a negative value.
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry;
  // entry.resolution_history points into this same object, so a copy of BcInputs would still point
  // at the source's history. Each test therefore builds one in place and passes &in.entry.
  explicit BcInputs(jeb_rux_uuid uuid) : entry(rux_test::make_run_kernel(uuid)) {
    entry.resolution_history = &history;
    tuning.enable = 1;
    tuning.gpu_mode = 1;
    tuning.coeffs[0] = 100;
    tuning.coeffs[1] = 200;
    tuning.coeffs[2] = 300;
    tuning.tune_sensitivity = 77;
    tuning.global_protection = 1;
    tuning.global_protection_sensitivity_lut_values[0] = 10;
    tuning.global_protection_sensitivity_lut_values[1] = 20;
    tuning.global_protection_sensitivity_lut_values[2] = 30;
    tuning.global_protection_sensitivity_lut_slopes[0] = 40;
    tuning.global_protection_sensitivity_lut_slopes[1] = 50;
    // The computed cases pair a nonzero limit with do_update 1. ComputedFrame overwrites this
    // value with 5 or 0 per case.
    statistics.update_limit = 5;
  }
};
using Bc10Inputs = BcInputs<rux::jeb_rux_algo_tnr7_bc_1_0_t, rux::jeb_rux_algo_tnr7_ims_1_0_t>;
using Bc11Inputs = BcInputs<rux::jeb_rux_algo_tnr7_bc_1_1_t, rux::jeb_rux_algo_tnr7_ims_1_1_t>;

// The registers the two versions share, after a computed frame.
template <typename Record>
void expect_bc_computed(const Record& r, int32_t do_update) {
  // Fields the tuning does not set are checked too. is_first_frame comes out 1 and both
  // motion-level registers come out 0 on every computed frame, and coeffs_user repeats coeffs.
  EXPECT_EQ(r.enable, 1);
  EXPECT_EQ(r.is_first_frame, 1);
  EXPECT_EQ(r.do_update, do_update);
  EXPECT_EQ(vec(r.coeffs), (std::vector<int32_t>{100, 200, 300}));
  EXPECT_EQ(vec(r.coeffs_user), (std::vector<int32_t>{100, 200, 300}));
  EXPECT_EQ(r.gpu_mode, 1);
  EXPECT_EQ(r.tune_sensitivity, 77);
  EXPECT_EQ(r.global_protection, 1);
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_values), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_slopes), (std::vector<int32_t>{40, 50}));
  EXPECT_EQ(r.global_protection_motion_level, 0);
  EXPECT_EQ(r.global_protection_motion_level_user, 0);
}

// The record's defaults: all 0 but sensitivity 39 and the curve 128, 192, 220 / 512, 1170.
template <typename Record>
void expect_bc_defaults(const Record& r) {
  // Used after a fallback. The record was poisoned before the call, so each match here means the
  // kernel wrote the default rather than leaving the field alone.
  EXPECT_EQ(r.enable, 0);
  EXPECT_EQ(r.is_first_frame, 0);
  EXPECT_EQ(r.do_update, 0);
  EXPECT_EQ(vec(r.coeffs), all(3, 0));
  EXPECT_EQ(vec(r.coeffs_user), all(3, 0));
  EXPECT_EQ(r.gpu_mode, 0);
  EXPECT_EQ(r.tune_sensitivity, 39);
  EXPECT_EQ(r.global_protection, 0);
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_values), (std::vector<int32_t>{128, 192, 220}));
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_slopes), (std::vector<int32_t>{512, 1170}));
  EXPECT_EQ(r.global_protection_motion_level, 0);
  EXPECT_EQ(r.global_protection_motion_level_user, 0);
}

// Runs each case through one version. Both versions must return 0 and write the shared registers.
// 1_1 also writes global_protection_inv_num_pixels as 2^20 divided by output width times height,
// rounded to nearest.
TEST(Tnr7BlendControl, ComputedFrame) {
  struct Case {
    const char* what;
    bool v11;
    int32_t update_limit;
    int32_t out_w, out_h;
    int32_t do_update;
    int32_t inv_num_pixels;  // bc_1_1 only
  };
  // do_update follows update_limit alone, at any output size: 5 gives 1 and 0 gives 0.
  const Case cases[] = {
      {"1_0", false, 5, 1920, 1080, 1, 0},
      {"1_0, no update limit", false, 0, 1920, 1080, 0, 0},
      // 2^20 / 2073600 = 0.506 -> 1.
      {"1_1, full hd", true, 5, 1920, 1080, 1, 1},
      {"1_1, no update limit", true, 0, 1920, 1080, 0, 1},
      // 2^20 / 1024 = 1024 exactly.
      {"1_1, 32 x 32", true, 5, 32, 32, 1, 1024},
      // 2^20 / 10000 = 104.86 -> 105.
      {"1_1, 100 x 100", true, 5, 100, 100, 1, 105},
      // 2^20 / 3 = 349525.33 -> 349525, written without a clamp.
      {"1_1, 3 x 1", true, 5, 3, 1, 1, 349525},
      // 65536 x 65536 = 2^32 pixels: the count held at 2^31 - 1 gives 2^20 / 2^31 -> 0.
      {"1_1, product past 32 bits", true, 5, 65536, 65536, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.v11) {
      Bc10Inputs in(id::tnr7_bc_1_0);
      in.statistics.update_limit = c.update_limit;
      jeb_rux_isp_tnr7_bc_1_0_t record;
      // Poisoning first makes any register the kernel skips fail the comparisons below instead of
      // passing by chance.
      poison(record);
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_0(&in.entry, &in.tuning, &in.statistics, &record), 0);
      expect_bc_computed(record, c.do_update);
    } else {
      Bc11Inputs in(id::tnr7_bc_1_1);
      in.statistics.update_limit = c.update_limit;
      // Only the 1_1 branch resizes the history; the 1_0 branch keeps 1920 x 1080 and has no
      // pixel-count register to check.
      in.history.output_width = c.out_w;
      in.history.output_height = c.out_h;
      jeb_rux_isp_tnr7_bc_1_1_t record;
      poison(record);
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_1(&in.entry, &in.tuning, &in.statistics, &record), 0);
      expect_bc_computed(record, c.do_update);
      EXPECT_EQ(record.global_protection_inv_num_pixels, c.inv_num_pixels);
    }
  }
}

// Each case breaks one input, and every call must still return 0. A null entry, tuning or
// statistics pointer, or a null or non-positive output size on an enabled 1_1 kernel, gives the
// full default record. A disabled entry writes gpu_mode 0 and nothing else.
TEST(Tnr7BlendControl, FallbacksAndFailures) {
  // kDefaults means the whole default record. kGpuModeOnly means the poisoned record with only
  // gpu_mode set to 0.
  enum class Expect { kDefaults, kGpuModeOnly };
  struct Case {
    const char* what;
    bool v11;
    // Edits the entry and the history before the call. The captureless lambdas below convert to
    // this plain function pointer.
    void (*setup)(jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info&);
    bool no_entry, no_tuning, no_statistics;
    Expect expect;
  };
  const auto none = [](jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info&) {};
  // Clears only the entry's enable flag; the tuning stays enabled.
  const auto disable = [](jeb_isp_vmo_run_kernels& e, jeb_isp_vmo_resolution_info&) { e.enable = 0; };
  const auto no_history = [](jeb_isp_vmo_run_kernels& e, jeb_isp_vmo_resolution_info&) {
    e.resolution_history = nullptr;
  };
  const Case cases[] = {
      {"1_0 no entry", false, none, true, false, false, Expect::kDefaults},
      {"1_0 no tuning", false, none, false, true, false, Expect::kDefaults},
      {"1_0 no statistics", false, none, false, false, true, Expect::kDefaults},
      {"1_0 disabled", false, disable, false, false, false, Expect::kGpuModeOnly},
      {"1_1 no entry", true, none, true, false, false, Expect::kDefaults},
      {"1_1 no statistics", true, none, false, false, true, Expect::kDefaults},
      {"1_1 disabled", true, disable, false, false, false, Expect::kGpuModeOnly},
      // The output size is a mandatory input of an enabled 1_1 kernel.
      {"1_1 no history", true, no_history, false, false, false, Expect::kDefaults},
      {"1_1 width 0", true, [](jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info& h) { h.output_width = 0; }, false,
       false, false, Expect::kDefaults},
      {"1_1 negative height", true,
       [](jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info& h) { h.output_height = -1080; }, false, false, false,
       Expect::kDefaults},
      // A disabled kernel reads no history.
      {"1_1 disabled, no history", true,
       [](jeb_isp_vmo_run_kernels& e, jeb_isp_vmo_resolution_info&) {
         e.enable = 0;
         e.resolution_history = nullptr;
       },
       false, false, false, Expect::kGpuModeOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.v11) {
      Bc10Inputs in(id::tnr7_bc_1_0);
      // The 1_0 cases use only none and disable here.
      c.setup(in.entry, in.history);
      jeb_rux_isp_tnr7_bc_1_0_t record;
      poison(record);
      // Only the input the case drops is replaced by nullptr, so each case tests one failure at a
      // time.
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_0(c.no_entry ? nullptr : &in.entry, c.no_tuning ? nullptr : &in.tuning,
                                            c.no_statistics ? nullptr : &in.statistics, &record),
                0);
      if (c.expect == Expect::kDefaults) {
        expect_bc_defaults(record);
      } else {
        // A second record is poisoned the same way and given gpu_mode 0, so memcmp proves the
        // kernel changed no other byte.
        jeb_rux_isp_tnr7_bc_1_0_t expected;
        poison(expected);
        expected.gpu_mode = 0;
        EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
      }
    } else {
      Bc11Inputs in(id::tnr7_bc_1_1);
      c.setup(in.entry, in.history);
      jeb_rux_isp_tnr7_bc_1_1_t record;
      poison(record);
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_1(c.no_entry ? nullptr : &in.entry, c.no_tuning ? nullptr : &in.tuning,
                                            c.no_statistics ? nullptr : &in.statistics, &record),
                0);
      if (c.expect == Expect::kDefaults) {
        expect_bc_defaults(record);
        // The 1_1-only register is 0 on the default path as well.
        EXPECT_EQ(record.global_protection_inv_num_pixels, 0);
      } else {
        jeb_rux_isp_tnr7_bc_1_1_t expected;
        poison(expected);
        expected.gpu_mode = 0;
        EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
      }
    }
  }
}

}  // namespace
}  // namespace tnr7_test
