#include "kernels/raw/lsc_1_1.h"

#include "kernel_class/kernel_class_compute.h"
#include "kernels/raw/lens_shading_tables.h"
#include "platform/platform.h"
#include "records/isp/companding_curves.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/lens_shading.h"
#include "utils/config_unit_fit.h"
#include "utils/lens_shading_grid.h"

namespace {

// Per-frame companding curve fit: compression slopes with 10 fraction bits, decompression slopes
// with 6.
constexpr int kCompressionSlopeBits = 10;
constexpr int kDecompressionSlopeBits = 6;
// Slopes of the default units: the compression unit divides by 32 (1/32 in Q10), the
// decompression unit multiplies by 32 (32 in Q6).
constexpr int32_t kDefaultCompressionSlope = 32;
constexpr int32_t kDefaultDecompressionSlope = 2048;
// Every table entry of a block left without valid shading.
constexpr int32_t kNoShadingEntry = 4096;

template <typename T, std::size_t N>
void fill(T (&array)[N], T value) {
  for (T& v : array) v = value;
}

template <typename T, std::size_t N>
void copy(T (&to)[N], const T (&from)[N]) {
  for (std::size_t i = 0; i < N; ++i) to[i] = from[i];
}

// The block off: every table 4096, no companding.
void write_no_shading(jeb_rux_isp_lsc_1_1_t& r) {
  const rux::lens_shading::ShadingFields f = rux::lens_shading::shading_fields(r);
  for (auto& row : f.tables) {
    for (int* table : row) {
      for (int i = 0; i < jeb_rux_block_utils::kLscTableEntries; ++i) table[i] = kNoShadingEntry;
    }
  }
  r.bypass = 1;
  r.bypass_compression = 0;
  fill(r.cu_compression_x, 0);
  fill(r.cu_compression_y, 0);
  fill(r.cu_compression_slope, 0);
  fill(r.cu_decompression_x, 0);
  fill(r.cu_decompression_y, 0);
  fill(r.cu_decompression_slope, 0);
}

// The smallest grid: 8 x 8 points of 8 x 8 pixels from the origin, exponent 2.
void write_small_grid(jeb_rux_isp_lsc_1_1_t& r) {
  r.lsc_exp = 2;
  r.lsclog2gridwidth = 3;
  r.lsclog2gridheight = 3;
  r.lsc_col_start = 0;
  r.lsc_row_start = 0;
  r.lsc_table_width = 8;
  r.lsc_table_height = 8;
}

}  // namespace

const std::vector<RuxKernel_lsc_1_1::callPair> RuxKernel_lsc_1_1::mCallPairs = {
    {&RuxKernel_lsc_1_1::jeb_wug_compute_lsc_1_1_stream_constant, nullptr},
    {&RuxKernel_lsc_1_1::jeb_wug_compute_lsc_1_1, always_changed()},
};

int32_t RuxKernel_lsc_1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  [[maybe_unused]] const auto [lsc, sa_results, sve, exposure, general_data, dlexa] = in;
  jeb_rux_isp_lsc_1_1_t& r = *record;
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr || sa_results == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: LSC: error in arguments! run_kernels: %p, direct_jeb_qov_sa_results_v1: %p",
            static_cast<const void*>(run_kernel), static_cast<const void*>(sa_results));
    write_no_shading(r);
    return -1;
  }
  if (dlexa == nullptr) {
    write_small_grid(r);
    r.bypass = 0;
  }
  return rux::contract::gate(
      record, lsc != nullptr && sve != nullptr && exposure != nullptr && general_data != nullptr,
      run_kernel->enable != 0,
      [](Record* missing) {
        write_small_grid(*missing);
        missing->bypass = 1;
      },
      [](Record* disabled) { write_no_shading(*disabled); });
}

int32_t RuxKernel_lsc_1_1::jeb_wug_compute_lsc_1_1_stream_constant(const jeb_isp_vmo_run_kernels* /*entry*/,
                                                                   const Inputs& /*in*/, OutputType* output) {
  write_small_grid(*output->record());
  return 0;
}

int32_t RuxKernel_lsc_1_1::jeb_wug_compute_lsc_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  return lsc_1_1_compute_tables(run_kernel, in, output);
}

// Runs after check returned 0: the entry, its resolution history, the shading results,
// the tuning records and the sensor data are all present and the kernel is enabled.
int32_t RuxKernel_lsc_1_1::lsc_1_1_compute_tables(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output) {
  [[maybe_unused]] const auto [lsc, sa_results, sve, exposure, general_data, dlexa] = in;
  jeb_rux_isp_lsc_1_1_t& r = *output->record();
  // The first metadata word selects single-channel shading for IR sensors.
  const bool single_channel = run_kernel->metadata[0] == 1;
  const bool two_exposure = sve->enable != 0 && exposure->num_of_exposures == 2;
  bool computed = false;
  const int32_t status =
      rux::lens_shading::compute_shading_tables(run_kernel, *sa_results, general_data, single_channel, two_exposure,
                                                computed, rux::lens_shading::shading_fields(r));
  if (computed) output->mOutputFlag = true;
  if (status != 0 || !computed) return status;

  r.bypass_compression = lsc->bypass_compression;
  if (r.bypass_compression != 0) return 0;
  copy(r.cu_compression_x, rux::isp::kCompression8X);
  copy(r.cu_compression_y, rux::isp::kCompression8Y);
  fill(r.cu_compression_slope, kDefaultCompressionSlope);
  copy(r.cu_decompression_x, rux::isp::kDecompression8X);
  copy(r.cu_decompression_y, rux::isp::kDecompression8Y);
  fill(r.cu_decompression_slope, kDefaultDecompressionSlope);
  if (dlexa != nullptr) {
    // The frame's companding curve: linear levels to companded levels, and back.
    jeb_rux_block_utils::create_8point_cu_from_curve(dlexa->curve_x, dlexa->curve_y, kCompressionSlopeBits,
                                                     r.cu_compression_x, r.cu_compression_y,
                                                     r.cu_compression_slope);
    jeb_rux_block_utils::create_8point_cu_from_curve(dlexa->curve_y, dlexa->curve_x, kDecompressionSlopeBits,
                                                     r.cu_decompression_x, r.cu_decompression_y,
                                                     r.cu_decompression_slope);
  }
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(lsc_1_1, RuxKernel_lsc_1_1, 6)
