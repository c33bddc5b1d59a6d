// Small strided matrix algebra and the polynomial lens-shading upscale built on it: a degree-4
// surface in the grid coordinates (15 coefficients) is fitted by least squares to each channel's
// coarse gain grid through the normal equations, then evaluated on a finer grid.
#include <cstring>

#include "rux/utils/c_utils.h"
#include "utils/c_utils_internal.h"

namespace {

using rux::c_utils::kStatusBadArgument;
using rux::c_utils::kStatusFailedStep;
using rux::c_utils::kStatusNoMemory;
using rux::c_utils::kStatusOk;
using rux::c_utils::ZeroedBlock;

// Number of surface terms: the design matrix has one row of this many floats per grid point, and
// the normal matrix and its LU factors are 15 x 15, stored densely with rows of 60 bytes.
constexpr uint32_t kCoefficients = 15;

// Element (r, c) of a strided float matrix; byte offsets are formed in 64 bits.
inline const float* at(const float* base, int32_t row_stride, int32_t col_stride, int64_t r, int64_t c) {
  // r and c are 64-bit, so each 32-bit stride is widened before the multiply and a large index
  // times a byte stride cannot wrap in 32 bits.
  return reinterpret_cast<const float*>(reinterpret_cast<const char*>(base) + r * row_stride + c * col_stride);
}
inline float* at(float* base, int32_t row_stride, int32_t col_stride, int64_t r, int64_t c) {
  return reinterpret_cast<float*>(reinterpret_cast<char*>(base) + r * row_stride + c * col_stride);
}

// The window of a grid: the points left after dropping row_margin rows at the top and bottom and
// col_margin columns at the left and right. Point k (row-major in the window) is grid point
// (row_margin + k / w) * grid_cols + col_margin + k % w.
struct Window {
  // Row length of the full grid, used to turn a window row into a grid point index.
  uint32_t grid_cols;
  uint32_t row_margin;
  uint32_t col_margin;
  // Columns kept in each window row, grid_cols - 2 * col_margin.
  uint32_t width;
  // Number of window points, which is the number of terms in each windowed sum.
  uint32_t points;
  int64_t grid_point(uint32_t k) const {
    // Example: grid_cols 7, row_margin 1, col_margin 2 give width 3; k = 4 is window row 1, column
    // 1, so the grid point is (1 + 1) * 7 + 2 + 1 = 17.
    return static_cast<int64_t>(row_margin + k / width) * grid_cols + col_margin + k % width;
  }
};

// Builds the window; false when it is empty or its grid has more points than the matrices hold.
bool make_window(uint32_t grid_rows, uint32_t grid_cols, uint32_t row_margin, uint32_t col_margin, int32_t grid_points,
                 Window* window) {
  // Only the low 16 bits of each size and margin are kept, so 2 * margin and rows * cols below
  // cannot overflow their types.
  grid_rows &= 0xFFFFu;
  grid_cols &= 0xFFFFu;
  row_margin &= 0xFFFFu;
  col_margin &= 0xFFFFu;
  // The margins must leave at least one row and one column: with 5 rows a row_margin of 2 keeps 1
  // row, while 3 keeps none and fails.
  if (2 * row_margin >= grid_rows || 2 * col_margin >= grid_cols) return false;
  // The grid's points must all be valid inner indices of the product; a negative count is taken as
  // 0, which any grid that passed the margin test exceeds.
  if (static_cast<uint64_t>(grid_rows) * grid_cols > static_cast<uint64_t>(grid_points < 0 ? 0 : grid_points)) {
    return false;
  }
  window->grid_cols = grid_cols;
  window->row_margin = row_margin;
  window->col_margin = col_margin;
  window->width = grid_cols - 2 * col_margin;
  window->points = (grid_rows - 2 * row_margin) * window->width;
  return true;
}

// C = A B with the sum over k running over `inner` (all of a_cols, or the window's grid points).
template <typename Inner>
int32_t multiply(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_rows, const float* B,
                 int32_t b_row_stride, int32_t b_col_stride, int32_t b_cols, float* C, int32_t c_row_stride,
                 int32_t c_col_stride, uint32_t inner_count, Inner inner) {
  // Nothing is written when C has no rows or columns, and this success comes before the pointer
  // checks, so empty products accept null matrices.
  if (a_rows <= 0 || b_cols <= 0) return kStatusOk;
  // A and B are read only when the inner sum has terms; with inner_count 0 every element of C is
  // written as 0.
  if (!C || (inner_count > 0 && (!A || !B))) return kStatusBadArgument;
  for (int32_t i = 0; i < a_rows; ++i) {
    for (int32_t j = 0; j < b_cols; ++j) {
      float sum = 0.0f;
      for (uint32_t k = 0; k < inner_count; ++k) {
        // g is the column of A and the row of B that term k uses: k itself for a plain product, or
        // a window grid point, so grid points outside the window never enter the sum.
        const int64_t g = inner(k);
        sum += *at(A, a_row_stride, a_col_stride, i, g) * *at(B, b_row_stride, b_col_stride, g, j);
      }
      *at(C, c_row_stride, c_col_stride, i, j) = sum;
    }
  }
  return kStatusOk;
}

// y = A x with the sum over k running over `inner`; vector element k lies at base + k * stride bytes.
template <typename Inner>
int32_t multiply_vector(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_rows, const float* x,
                        int32_t x_stride, float* y, int32_t y_stride, uint32_t inner_count, Inner inner) {
  // Same empty and null rules as multiply, with the vector x in B's place.
  if (a_rows <= 0) return kStatusOk;
  if (!y || (inner_count > 0 && (!A || !x))) return kStatusBadArgument;
  for (int32_t i = 0; i < a_rows; ++i) {
    float sum = 0.0f;
    for (uint32_t k = 0; k < inner_count; ++k) {
      const int64_t g = inner(k);
      // The vector is read as a one-column matrix: its stride serves as the row stride and the
      // column stride is 0.
      sum += *at(A, a_row_stride, a_col_stride, i, g) * *at(x, x_stride, 0, g, 0);
    }
    *at(y, y_stride, 0, i, 0) = sum;
  }
  return kStatusOk;
}

// A negative inner size gives an empty sum, so the product is filled with zeros rather than
// rejected.
inline uint32_t positive_or_zero(int32_t v) { return v > 0 ? static_cast<uint32_t>(v) : 0u; }

// The 15 monomials of point (x, y) in coefficient order:
// 1, x, y, x^2, xy, y^2, x^3, x^2y, xy^2, y^3, x^4, x^3y, x^2y^2, xy^3, y^4.
template <typename T>
inline void monomials(T x, T y, T m[kCoefficients]) {
  m[0] = 1;
  m[1] = x;
  m[2] = y;
  m[3] = x * x;
  m[4] = x * y;
  m[5] = y * y;
  m[6] = x * x * x;
  m[7] = x * x * y;
  m[8] = x * y * y;
  m[9] = y * y * y;
  // The terms reach the fourth power; for 16-bit coordinates 65535^4 is below 2^64, so the
  // uint64_t instantiation is exact.
  m[10] = x * x * x * x;
  m[11] = x * x * x * y;
  m[12] = x * x * y * y;
  m[13] = x * y * y * y;
  m[14] = y * y * y * y;
}

// Grid points N of a grid_w x grid_h grid when the byte strides of N-wide matrices fit in 32 bits.
bool grid_points_of(uint32_t grid_w, uint32_t grid_h, int32_t* points) {
  // n is the point count from the low 16 bits of each side; the test keeps n * 60 bytes, the size
  // of the design matrix and of its transpose, within int32, so n * 4 fits an int32 byte stride.
  // The largest n that passes is 35791394.
  const uint64_t n = static_cast<uint64_t>(grid_w & 0xFFFFu) * (grid_h & 0xFFFFu);
  if (n * sizeof(float) * kCoefficients > INT32_MAX) return false;
  *points = static_cast<int32_t>(n);
  return true;
}

// Design matrix, its transpose and the LU factors of the (windowed) normal matrix.
int32_t decompose(float* A, float* AT, float* lu, int32_t* perm, uint32_t grid_w, uint32_t grid_h, uint32_t n_coef,
                  bool use_window, uint32_t row_margin, uint32_t col_margin) {
  // The surface has exactly 15 terms.
  if ((n_coef & 0xFFFFu) != kCoefficients) return kStatusBadArgument;
  // The 15 x 15 normal matrix lives only for this call; only its LU factors leave through lu.
  ZeroedBlock<float> normal(kCoefficients * kCoefficients);
  if (!normal.ok()) return kStatusNoMemory;
  int32_t n = 0;
  // A failed size check is reported as a failed step, not as a bad argument.
  if (!grid_points_of(grid_w, grid_h, &n)) return kStatusFailedStep;
  grid_w &= 0xFFFFu;
  grid_h &= 0xFFFFu;
  // A is written, and so needed, only when the grid has points.
  if (n > 0 && !A) return kStatusFailedStep;

  // Integer powers (exact in 64 bits for 16-bit coordinates), converted to float.
  for (uint32_t y = 1; y <= grid_h; ++y) {
    // Coordinates start at 1, so the first point is (1, 1) and the last (grid_w, grid_h); row (y -
    // 1) * grid_w + (x - 1) of A holds that point's 15 monomials.
    for (uint32_t x = 1; x <= grid_w; ++x) {
      uint64_t m[kCoefficients];
      monomials<uint64_t>(x, y, m);
      float* row = A + (static_cast<std::size_t>(y - 1) * grid_w + (x - 1)) * kCoefficients;
      for (uint32_t t = 0; t < kCoefficients; ++t) row[t] = static_cast<float>(m[t]);
    }
  }
  // A has rows of 60 bytes; AT is 15 rows of n floats, so its row stride is n * 4 bytes.
  const int32_t row_bytes = static_cast<int32_t>(kCoefficients * sizeof(float));
  const int32_t at_row_bytes = n * static_cast<int32_t>(sizeof(float));
  const int32_t k15 = static_cast<int32_t>(kCoefficients);
  // Reads A as n outer rows of 15 four-byte elements and writes element (o, i) to AT row i, column
  // o, giving the 15 x n transpose.
  if (transpose_m(A, row_bytes, 4, k15, n, AT, at_row_bytes, 4) != kStatusOk) return kStatusFailedStep;
  int32_t status;
  if (use_window) {
    // The windowed product sums only the window's points, so A^T A is built from the grid
    // interior; the grid height is passed as rows and the width as columns, matching A's row
    // order.
    status = mul_mm_lsc(AT, at_row_bytes, 4, n, k15, A, row_bytes, 4, k15, n, normal.get(), row_bytes, 4, grid_h,
                        grid_w, row_margin, col_margin);
  } else {
    // Plain A^T A over every grid point.
    status = mul_mm(AT, at_row_bytes, 4, n, k15, A, row_bytes, 4, k15, n, normal.get(), row_bytes, 4);
  }
  // Any status from the products, a bad argument included, becomes a failed step.
  if (status != kStatusOk) return kStatusFailedStep;
  // Factors the normal matrix into lu with the same dense 60-byte rows; perm receives 0 to 14.
  if (lu_decomposition_m(normal.get(), row_bytes, 4, perm, lu, row_bytes, 4, k15) != kStatusOk) {
    return kStatusFailedStep;
  }
  return kStatusOk;
}

}  // namespace

// Element (o, i) is read at src + o * src_outer_stride + i * src_inner_stride and written at dst +
// o * dst_outer_stride + i * dst_inner_stride, so giving the destination the swapped strides
// transposes the layout.
extern "C" int32_t transpose_m(const void* src, int32_t src_outer_stride, int32_t src_inner_stride, int32_t inner_count,
                               int32_t outer_count, void* dst, int32_t dst_inner_stride, int32_t dst_outer_stride) {
  // Empty shapes succeed before the null checks.
  if (inner_count <= 0 || outer_count <= 0) return kStatusOk;
  if (!src || !dst) return kStatusBadArgument;
  const char* from = static_cast<const char*>(src);
  char* to = static_cast<char*>(dst);
  for (int64_t o = 0; o < outer_count; ++o) {
    for (int64_t i = 0; i < inner_count; ++i) {
      // memcpy copies the raw 4 bytes, so any 4-byte element type works and unaligned addresses
      // are allowed.
      std::memcpy(to + o * dst_outer_stride + i * dst_inner_stride, from + o * src_outer_stride + i * src_inner_stride,
                  4);
    }
  }
  return kStatusOk;
}

// C (a_rows x b_cols) = A (a_rows x a_cols) times B (b_rows x b_cols); the inner sizes must match
// exactly, and matching negative sizes pass and give an all-zero product.
extern "C" int32_t mul_mm(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols, int32_t a_rows,
                          const float* B, int32_t b_row_stride, int32_t b_col_stride, int32_t b_cols, int32_t b_rows,
                          float* C, int32_t c_row_stride, int32_t c_col_stride) {
  if (a_cols != b_rows) return kStatusBadArgument;
  return multiply(A, a_row_stride, a_col_stride, a_rows, B, b_row_stride, b_col_stride, b_cols, C, c_row_stride,
                  c_col_stride, positive_or_zero(a_cols), [](uint32_t k) { return static_cast<int64_t>(k); });
}

// Same product with the inner sum restricted to the window of a grid_rows x grid_cols grid whose
// points index A's columns and B's rows; an empty window, or a grid with more points than a_cols,
// is rejected.
extern "C" int32_t mul_mm_lsc(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols,
                              int32_t a_rows, const float* B, int32_t b_row_stride, int32_t b_col_stride,
                              int32_t b_cols, int32_t b_rows, float* C, int32_t c_row_stride, int32_t c_col_stride,
                              uint32_t grid_rows, uint32_t grid_cols, uint32_t row_margin, uint32_t col_margin) {
  if (a_cols != b_rows) return kStatusBadArgument;
  Window window;
  if (!make_window(grid_rows, grid_cols, row_margin, col_margin, a_cols, &window)) return kStatusBadArgument;
  return multiply(A, a_row_stride, a_col_stride, a_rows, B, b_row_stride, b_col_stride, b_cols, C, c_row_stride,
                  c_col_stride, window.points, [&window](uint32_t k) { return window.grid_point(k); });
}

// y = A x; x_len must equal a_cols, and a_rows entries of y are written at y + i * y_stride bytes.
extern "C" int32_t mul_mv(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols, int32_t a_rows,
                          const float* x, int32_t x_stride, int32_t x_len, float* y, int32_t y_stride) {
  if (a_cols != x_len) return kStatusBadArgument;
  return multiply_vector(A, a_row_stride, a_col_stride, a_rows, x, x_stride, y, y_stride, positive_or_zero(a_cols),
                         [](uint32_t k) { return static_cast<int64_t>(k); });
}

// Windowed y = A x, which forms A^T d over the window's grid points only.
extern "C" int32_t mul_mv_lsc(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols,
                              int32_t a_rows, const float* x, int32_t x_stride, int32_t x_len, float* y,
                              int32_t y_stride, uint32_t grid_rows, uint32_t grid_cols, uint32_t row_margin,
                              uint32_t col_margin) {
  if (a_cols != x_len) return kStatusBadArgument;
  Window window;
  if (!make_window(grid_rows, grid_cols, row_margin, col_margin, a_cols, &window)) return kStatusBadArgument;
  return multiply_vector(A, a_row_stride, a_col_stride, a_rows, x, x_stride, y, y_stride, window.points,
                         [&window](uint32_t k) { return window.grid_point(k); });
}

// Factors an n x n matrix without row exchanges: afterwards lu holds U on and above the diagonal
// and the multipliers of the unit lower L below it, and perm is the identity.
extern "C" int32_t lu_decomposition_m(const float* src, int32_t src_row_stride, int32_t src_col_stride, int32_t* perm,
                                      float* lu, int32_t lu_row_stride, int32_t lu_col_stride, int32_t n) {
  if (n <= 0 || !perm || !lu) return kStatusBadArgument;
  const std::size_t size = static_cast<std::size_t>(n);
  // The source is copied into a dense work matrix that is reduced in place, so src is only read
  // and lu may use any strides.
  ZeroedBlock<float> work(size * size);
  if (!work.ok()) return kStatusNoMemory;
  // The work copy is dense; the source is read through its own strides.
  auto W = [&work, size](std::size_t r, std::size_t c) -> float& { return work[r * size + c]; };
  // When src is null the work copy keeps the zeros calloc gave it.
  if (src) {
    for (std::size_t r = 0; r < size; ++r) {
      for (std::size_t c = 0; c < size; ++c) {
        W(r, c) = *at(src, src_row_stride, src_col_stride, static_cast<int64_t>(r), static_cast<int64_t>(c));
      }
    }
  }
  auto LU = [lu, lu_row_stride, lu_col_stride](std::size_t r, std::size_t c) -> float& {
    return *at(lu, lu_row_stride, lu_col_stride, static_cast<int64_t>(r), static_cast<int64_t>(c));
  };
  // Step k divides column k below the pivot by the pivot and subtracts the rank-one product from
  // the remaining block. Example [[4, 2], [6, 5]]: LU(1,0) = 6 / 4 = 1.5, LU(0,1) = 2, then W(1,1)
  // = 5 - 1.5 * 2 = 2 becomes the last pivot.
  for (std::size_t k = 0; k + 1 < size; ++k) {
    LU(k, k) = W(k, k);
    for (std::size_t r = k + 1; r < size; ++r) LU(r, k) = W(r, k) / W(k, k);
    for (std::size_t c = k + 1; c < size; ++c) LU(k, c) = W(k, c);
    for (std::size_t r = k + 1; r < size; ++r) {
      for (std::size_t c = k + 1; c < size; ++c) W(r, c) -= LU(r, k) * LU(k, c);
    }
    perm[k] = static_cast<int32_t>(k);
  }
  // The last pivot is the fully reduced corner; for n = 1 the loop is skipped and this alone
  // copies the single element.
  LU(size - 1, size - 1) = W(size - 1, size - 1);
  perm[n - 1] = n - 1;
  return kStatusOk;
}

// Factors the normal matrix summed over every grid point.
extern "C" int32_t lu_decomposition(float* A, float* AT, float* lu, int32_t* perm, uint32_t grid_w, uint32_t grid_h,
                                    uint32_t n_coef) {
  return decompose(A, AT, lu, perm, grid_w, grid_h, n_coef, false, 0, 0);
}

// Same, but the normal matrix sums only the points left inside the margins; A and AT still cover
// the whole grid.
extern "C" int32_t lu_decomposition_lsc(float* A, float* AT, float* lu, int32_t* perm, uint32_t grid_w, uint32_t grid_h,
                                        uint32_t n_coef, uint32_t row_margin, uint32_t col_margin) {
  return decompose(A, AT, lu, perm, grid_w, grid_h, n_coef, true, row_margin, col_margin);
}

// AT and lu must be the dense outputs of the matching lu_decomposition call for the same grid and
// window, because the right-hand side below uses the same windowed sum as the normal matrix.
extern "C" int32_t lsc_polynomial_upscale_float(const float* AT, const float* lu, const int32_t* /*perm*/,
                                                const float* const data[4], float* const out[4], uint32_t grid_w,
                                                uint32_t grid_h, uint32_t out_w, uint32_t out_h, uint32_t n_coef,
                                                uint32_t row_margin, uint32_t col_margin, bool use_window) {
  // The surface has exactly 15 terms.
  if ((n_coef & 0xFFFFu) != kCoefficients) return kStatusBadArgument;
  int32_t n = 0;
  // Same size limit as decompose, so at_row_bytes below cannot overflow.
  if (!grid_points_of(grid_w, grid_h, &n)) return kStatusFailedStep;
  grid_w &= 0xFFFFu;
  grid_h &= 0xFFFFu;
  out_w &= 0xFFFFu;
  out_h &= 0xFFFFu;
  // Pointer failures here and below report a failed step.
  if (!AT || !lu || !data || !out) return kStatusFailedStep;

  ZeroedBlock<float> b(kCoefficients);
  ZeroedBlock<float> c(kCoefficients);
  if (!b.ok() || !c.ok()) return kStatusFailedStep;
  const int32_t at_row_bytes = n * static_cast<int32_t>(sizeof(float));
  const int32_t k15 = static_cast<int32_t>(kCoefficients);
  // lu is read as a dense 15 x 15 matrix, matching the 60-byte rows decompose writes.
  auto LU = [lu](uint32_t r, uint32_t k) { return lu[r * kCoefficients + k]; };
  // An output size of 1 on either axis would divide by zero in the spacing below, so the
  // coefficients are solved but nothing is written; a size of 0 writes nothing through the empty
  // loops.
  const bool write_output = out_w != 1 && out_h != 1;

  for (int ch = 0; ch < 4; ++ch) {
    // Every channel needs its data; an output plane is needed only when there is an element to
    // write.
    if (!data[ch] || (write_output && out_h > 0 && out_w > 0 && !out[ch])) return kStatusFailedStep;
    // b = A^T d for this channel, summed over the same points as the normal matrix, with d read as
    // n floats at a 4-byte stride.
    const int32_t status = use_window ? mul_mv_lsc(AT, at_row_bytes, 4, n, k15, data[ch], 4, n, b.get(), 4, grid_h,
                                                   grid_w, row_margin, col_margin)
                                      : mul_mv(AT, at_row_bytes, 4, n, k15, data[ch], 4, n, b.get(), 4);
    if (status != kStatusOk) return kStatusFailedStep;

    // Normal equations with the stored factors: L z = b (unit lower), then U c = z.
    ZeroedBlock<float> z(kCoefficients);
    if (!z.ok()) return kStatusFailedStep;
    // Forward substitution uses L's implicit unit diagonal, so z[0] is b[0] and no division
    // occurs.
    z[0] = b[0];
    for (uint32_t r = 1; r < kCoefficients; ++r) {
      float sum = 0.0f;
      for (uint32_t k = 0; k < r; ++k) sum += LU(r, k) * z[k];
      z[r] = b[r] - sum;
    }
    // Back substitution from row 14 down; each c[k] with k > r was already written for this
    // channel, so reusing c across channels carries nothing over.
    for (uint32_t r = kCoefficients; r-- > 0;) {
      float sum = 0.0f;
      for (uint32_t k = r + 1; k < kCoefficients; ++k) sum += LU(r, k) * c[k];
      c[r] = (z[r] - sum) / LU(r, r);
    }

    if (!write_output) continue;
    // Corner-aligned evaluation: output (k, j) lies at grid position (1 + k gx, 1 + j gy).
    const float gx = static_cast<float>(grid_w) - 1.0f;
    // The first output column lands on x = 1 and the last on x = grid_w. Example: grid_w 17, out_w
    // 65 give rx = 16 / 64 = 0.25, so column 64 sits at 1 + 64 * 0.25 = 17.
    const float rx = gx / (static_cast<float>(out_w) - 1.0f);
    const float ry = (static_cast<float>(grid_h) - 1.0f) / (static_cast<float>(out_h) - 1.0f);
    float* plane = out[ch];
    for (uint32_t j = 0; j < out_h; ++j) {
      const float y = 1.0f + static_cast<float>(j) * ry;
      for (uint32_t k = 0; k < out_w; ++k) {
        const float x = 1.0f + static_cast<float>(k) * rx;
        float m[kCoefficients];
        // Float monomials evaluate the surface at fractional positions in the design matrix's term
        // order, so c[t] pairs with m[t].
        monomials<float>(x, y, m);
        float value = 0.0f;
        for (uint32_t t = 0; t < kCoefficients; ++t) value += c[t] * m[t];
        // Each plane is dense row-major, out_w floats per row.
        plane[static_cast<std::size_t>(j) * out_w + k] = value;
      }
    }
  }
  return kStatusOk;
}
