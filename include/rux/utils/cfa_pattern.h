/* Where each colour channel lies in the sensor's repeating colour-filter pattern.
 *
 * Colour orders are the codes of the sensor characterization data: 0 to 3 the Bayer tiles GRBG,
 * RGGB, BGGR, GBRG; 4 to 11 the 2x2 RGB-IR tiles; 128 to 131 the Bayer orders with every colour
 * two pixels wide ("md"); 256 to 263 the eight phases of a 4x4 RGB-IR pattern. Every other code
 * is unsupported. */
#ifndef RUX_UTILS_CFA_PATTERN_H
#define RUX_UTILS_CFA_PATTERN_H

#include <stdbool.h>
#include <stdint.h>

#include "rux/rux_export.h"
#include "rux/rux_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A pixel position inside the pattern's tile, counted from its top-left pixel. */
typedef struct color_position {
  uint8_t x; /* column */
  uint8_t y; /* row */
} color_position;

/* One position per channel. A call writes only the channels its colour order has, so callers
 * zero-fill the record first. For the RGB-IR 2x2 orders `gr` and `gb` both name the single green;
 * for the 4x4 IR orders each channel gets one representative position. */
typedef struct color_order_positions {
  color_position r;
  color_position gr;
  color_position gb;
  color_position b;
  color_position ir;
  color_position r2;  /* second positions of the md orders */
  color_position gr2;
  color_position gb2;
  color_position b2;
} color_order_positions;

/* Fills the positions of `order`'s channels. Returns 0, 32 for a null record, 64 for an
 * unsupported order; on failure nothing is written. */
RUX_EXPORT int32_t check_color_order(uint32_t order, color_order_positions* out);

/* True for the RGB-IR orders 4 to 11 and 256 to 263. */
RUX_EXPORT bool is_ir_sensor(uint32_t order);

/* True for the md orders 128 to 131. */
RUX_EXPORT bool is_md_sensor(uint32_t order);

/* True when the sensor's 16 exposure-pattern bytes are not all equal; false for a null sensor. */
RUX_EXPORT bool is_sensor_multi_exposure(const vuq_general_data_t* sensor);

/* Tiles a row-major 2x2 matrix into a row-major 4x4 one. */
RUX_EXPORT void replicate_2x2_mat(const int32_t in[4], int32_t out[16]);

/* The colour identifier of each pixel of a 4x4 cell, row-major: Gr 0, R 1, B 2, Gb 3; the IR
 * pixel is 3 in the 2x2 RGB-IR orders (the single green is 0) and 4 in the 4x4 IR orders. On a
 * multi-exposure sensor 4 is added wherever the exposure byte is 0. Returns 0, 32 for a null
 * sensor, 64 for an unsupported order; on failure nothing is written. */
RUX_EXPORT int32_t set_color_id_4x4(const vuq_general_data_t* sensor, int32_t out[16]);

#ifdef __cplusplus
} /* extern "C" */
#endif

RUX_STATIC_ASSERT(sizeof(color_order_positions) == 18, "color_order_positions is 18 bytes");

#endif /* RUX_UTILS_CFA_PATTERN_H */
