#include "kernels/raw/vmo_blc.h"

#include <algorithm>

#include "kernel_class/kernel_class_compute.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/isp/black_level_wb.h"
#include "rux/utils/cfa_pattern.h"
#include "utils/blocks_utils.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using BlcRecord = jeb_rux_isp_vmo_blc_t;

// The sixteen offsets by row and column of the 4x4 cell.
constexpr int32_t BlcRecord::*kFixobc[4][4] = {
    {&BlcRecord::fixobc00, &BlcRecord::fixobc01, &BlcRecord::fixobc02, &BlcRecord::fixobc03},
    {&BlcRecord::fixobc10, &BlcRecord::fixobc11, &BlcRecord::fixobc12, &BlcRecord::fixobc13},
    {&BlcRecord::fixobc20, &BlcRecord::fixobc21, &BlcRecord::fixobc22, &BlcRecord::fixobc23},
    {&BlcRecord::fixobc30, &BlcRecord::fixobc31, &BlcRecord::fixobc32, &BlcRecord::fixobc33},
};

constexpr int32_t kMaxOffset = 16383;  // offsets stay in the lower half of the 15-bit range
constexpr int kPixelBits = 15;         // bit depth of the data the block sees

void set_bypassed(BlcRecord* record) {
  record->bypass = 1;
  record->dummy_bypass = 1;
}

// The sensor's own pedestal replaces the tuning when its data is companded and decompanding is
// in effect (a mode byte set, or the entry's first metadata word selecting it).
bool uses_sensor_decompand(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_parsed_sensor_decompand_t* decompand) {
  if (decompand == nullptr || decompand->enable != 1) return false;
  return decompand->mode[0] != 0 || decompand->mode[1] != 0 ||
         (run_kernel != nullptr && run_kernel->metadata[0] == 1);
}

// A black level in sensor code values as a 15-bit offset: scaled in single precision, rounded half
// away from zero, less the under-correction level, kept in the offset range.
int32_t offset_of(float level, float scale, int32_t under_correction_level) {
  const int32_t scaled = rux::numeric::round_half_away_f(level * scale);
  return std::clamp(rux::numeric::wrap_sub(scaled, under_correction_level), 0, kMaxOffset);
}

}  // namespace

quz::vector<RuxKernel_vmo_blc::callPair, 2> RuxKernel_vmo_blc::mCallPairs = {
    {&RuxKernel_vmo_blc::jeb_wug_compute_vmo_blc_stream_constant, nullptr},
    {&RuxKernel_vmo_blc::jeb_wug_compute_vmo_blc, &RuxKernel_vmo_blc::isChanged_vmo_blc},
};

int32_t RuxKernel_vmo_blc::policy(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [levels, levels_4x4, isp_general, general, dss_bluc, decompand] = in;
  (void)decompand;
  // Without an entry the kernel counts as enabled.
  return contract::gate(record,
                        general != nullptr && isp_general != nullptr && dss_bluc != nullptr &&
                            (levels != nullptr || levels_4x4 != nullptr),
                        run_kernel == nullptr || run_kernel->enable != 0, set_bypassed, set_bypassed);
}

int32_t RuxKernel_vmo_blc::jeb_wug_compute_vmo_blc_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                   const Inputs& in, OutputType* output) {
  const auto* decompand = input<vuq_parsed_sensor_decompand_t>(in);
  policy(run_kernel, in, output->record());
  mSensorDecompandLevel = uses_sensor_decompand(run_kernel, decompand);
  // The sensor's level applies even to a disabled kernel or missing tuning (it turns the block
  // back on).
  if (mSensorDecompandLevel) {
    BlcRecord* record = output->record();
    const int32_t level = decompand->black_level;
    if (level != 0) {
      record->cfa_type = 1;
      for (const auto& row : kFixobc) {
        for (const auto field : row) record->*field = std::min(level, kMaxOffset);
      }
      record->bypass = 0;
      record->dummy_bypass = 0;
    } else {
      set_bypassed(record);
    }
  }
  return 0;
}

int32_t RuxKernel_vmo_blc::jeb_wug_compute_vmo_blc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  if (mSensorDecompandLevel) return 0;
  BlcRecord* record = output->record();
  if (policy(run_kernel, in, record) != 0) return 0;
  const auto [levels, levels_4x4, isp_general, general, dss_bluc, decompand] = in;
  (void)decompand;

  // Levels are in the sensor's packed bit depth (low byte); a depth above 15 cannot be brought up
  // to 15 bits by a shift and counts as a missing input.
  const int packed_bits = general->bit_depth_packed & 0xFF;
  if (packed_bits > kPixelBits) {
    set_bypassed(record);
    return 0;
  }
  const float scale = static_cast<float>(1 << (kPixelBits - packed_bits));
  const int32_t under_correction_level = dss_bluc->under_correction_level;

  if (isp_general->kru_version > 0 && levels_4x4 != nullptr) {
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        const float level = jeb_rux_block_utils::get_black_level_c_ij(levels_4x4, i, j);
        record->*kFixobc[i][j] = offset_of(level, scale, under_correction_level);
      }
    }
    const uint32_t order = general->color_order;
    if (order > 255) {
      record->cfa_type = 2;  // IR orders: a full 4x4 cell
    } else if (is_md_sensor(order)) {
      record->cfa_type = 2;  // multi-exposure orders: rows 2 and 3 repeat rows 0 and 1
      for (int j = 0; j < 4; ++j) {
        record->*kFixobc[2][j] = record->*kFixobc[0][j];
        record->*kFixobc[3][j] = record->*kFixobc[1][j];
      }
    } else {
      record->cfa_type = 1;
    }
  } else {
    // 2x2 form: the four levels on the top-left 2x2 positions. Without the 2x2 record (only the
    // 4x4 one, not selected) the offsets stay as they are.
    if (levels != nullptr) {
      for (const auto& row : kFixobc) {
        for (const auto field : row) record->*field = 0;
      }
      record->fixobc00 = offset_of(levels->cc1, scale, under_correction_level);
      record->fixobc01 = offset_of(levels->cc2, scale, under_correction_level);
      record->fixobc10 = offset_of(levels->cc3, scale, under_correction_level);
      record->fixobc11 = offset_of(levels->cc4, scale, under_correction_level);
    }
    record->cfa_type = 1;
  }
  record->bypass = 0;
  record->dummy_bypass = 0;
  return 0;
}

bool RuxKernel_vmo_blc::isChanged_vmo_blc(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/) {
  return !mSensorDecompandLevel;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(vmo_blc, rux::RuxKernel_vmo_blc, 6)
