// Defaults and validation of the frame control records (rux/records/algo/frame_control.h).
#include "rux/records/algo/frame_control.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

}  // namespace

// manual_noise_control and manual_sharpness_control pass the same RUX_ALGO_MANUAL_CONTROL_FIELDS,
// so an edit to that list changes both; the other four records each name a list of their own.
RUX_ALGO_RECORD_OPS(call_info, RUX_ALGO_CALL_INFO_FIELDS)
RUX_ALGO_RECORD_OPS(call_rate, RUX_ALGO_CALL_RATE_FIELDS)
RUX_ALGO_RECORD_OPS(debug_info, RUX_ALGO_DEBUG_INFO_FIELDS)
RUX_ALGO_RECORD_OPS(manual_digital_gain, RUX_ALGO_MANUAL_DIGITAL_GAIN_FIELDS)
RUX_ALGO_RECORD_OPS(manual_noise_control, RUX_ALGO_MANUAL_CONTROL_FIELDS)
RUX_ALGO_RECORD_OPS(manual_sharpness_control, RUX_ALGO_MANUAL_CONTROL_FIELDS)

}  // namespace rux
