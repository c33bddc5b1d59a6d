// Frame control records: the call time stamp and call-rate throttle the per-frame run reads,
// the debug output identifier and the manual gain, noise and sharpness controls.
#pragma once

#include "rux/records/algo_record_decl.h"

// call_info: Read by the call_info kernel; the time stamp of the call as two 32-bit words; the
// call_info kernel copies it into its parameter record, and the run takes the difference between
// its first word and the first word of the previous frame's call-information record as the delta of
// its call-rate throttle.
#define RUX_ALGO_CALL_INFO_FIELDS(S, A)            \
  A(int32_t, timestamp, 2, 0, 2147483647, all(0))

// call_rate: Read by no kernel but by the run itself; up to 20 kernel identifiers (isp_uuids, where
// 0 ends the list) with the interval between two computations of each (execution_interval, in the
// units of the call-information timestamp), used by the run's call-rate throttle.
#define RUX_ALGO_CALL_RATE_FIELDS(S, A)                      \
  A(int32_t, isp_uuids, 20, 0, 2147483647, all(0))           \
  A(int32_t, execution_interval, 20, 0, 2147483647, all(0))

// debug_info: Read by the debug_info kernel; the identifier of the debug output data.
#define RUX_ALGO_DEBUG_INFO_FIELDS(S, A)        \
  S(int32_t, output_data_id, 0, 2147483647, 0)

// manual_digital_gain: Read by the kernels hdr_stitch_1w and linearizationdg_dss; a single float
// gain in [1.0, 32.0].
#define RUX_ALGO_MANUAL_DIGITAL_GAIN_FIELDS(S, A)  \
  S(float, gain, 1.0f, 32.0f, 1.0f)

// manual_noise_control: Read by 11 kernels; a level in [0, 2] and a signed strength.
// The same fields, ranges and defaults serve manual_sharpness_control.
#define RUX_ALGO_MANUAL_CONTROL_FIELDS(S, A)  \
  S(int32_t, level, 0, 2, 2)                  \
  S(int32_t, strength, -128, 127, 0)

namespace rux {

RUX_ALGO_RECORD_TYPE(call_info, RUX_ALGO_CALL_INFO_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(call_rate, RUX_ALGO_CALL_RATE_FIELDS, 160)
RUX_ALGO_RECORD_TYPE(debug_info, RUX_ALGO_DEBUG_INFO_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(manual_digital_gain, RUX_ALGO_MANUAL_DIGITAL_GAIN_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(manual_noise_control, RUX_ALGO_MANUAL_CONTROL_FIELDS, 8)
// manual_sharpness_control: Read by the kernels b2i_sie_1_0, b2i_sie_1_1, cas_1_0, cas_lite_1_0,
// sc_iefd and sc_iefd_v2; a level and a strength, with the types, defaults and ranges of
// manual_noise_control.
RUX_ALGO_RECORD_TYPE(manual_sharpness_control, RUX_ALGO_MANUAL_CONTROL_FIELDS, 8)

}  // namespace rux
