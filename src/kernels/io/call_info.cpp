// Call information: the first record of every run, a copy of the caller's timestamp pair. The next
// run on the same buffer reads it back to tell how much time passed (call-rate throttle).
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/isp/compression_stream.h"
#include "utils/memcpy_s.h"

int32_t jeb_rux_compute_call_info(const jeb_isp_vmo_run_kernels* /*entry*/, const rux::jeb_rux_algo_call_info_t* tuning,
                                  jeb_rux_isp_call_info_t* record) {
  static_assert(sizeof(rux::jeb_rux_algo_call_info_t) == 8 && sizeof(jeb_rux_isp_call_info_t) == 8,
                "the call-information record is the tuning record's timestamp pair");
  static constexpr rux::jeb_rux_algo_call_info_t kNoTiming{};
  memcpy_s(record, sizeof(jeb_rux_isp_call_info_t), tuning != nullptr ? tuning : &kNoTiming,
           sizeof(jeb_rux_isp_call_info_t));
  return 0;
}
