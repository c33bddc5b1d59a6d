/* Inverse of a row-major 3x3 single-precision matrix, by cofactors. */
#ifndef RUX_UTILS_INVERT_3X3_MATRIX_H
#define RUX_UTILS_INVERT_3X3_MATRIX_H

#include "rux/rux_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the inverse of `m` into `out` (nine floats each, row-major; they must not overlap).
 * A determinant in [0, 1e-6) is treated as 1e-6 and one in (-1e-6, 0) as -1e-6, so a singular
 * matrix gives its adjugate scaled by +-1e6 instead of a division by zero; nothing is reported.
 * A null pointer makes the call do nothing. */
RUX_EXPORT void invert_3x3_matrix(const float m[9], float out[9]);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* RUX_UTILS_INVERT_3X3_MATRIX_H */
