// Noise-reduction filter nrf_6_00: noise estimate and Sobel thresholds, temporal denoise history,
// per-plane denoise and range thresholds, hot pixels, block sizes and padding; one word each.
#include "rux/records/isp/nrf.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

RUX_ISP_RECORD_OPS(nrf_6_00, RUX_ISP_NRF_6_00_FIELDS)
