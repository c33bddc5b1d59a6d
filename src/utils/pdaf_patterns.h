// Phase-detection (PDAF) pixel pattern detection. A sensor's phase-difference record describes a
// block of period_x x period_y pixels, repeated from a start position, holding up to 32 PDAF pixels
// of phase type 0 or 1. extractPDAFS places every PDAF pixel relative to the cropped image;
// determinePDAFPatterns recognises the block's layout as one of ten pattern types and derives the
// extraction set-up of the defect-pixel, PDAF statistics and PDAF extraction kernels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/direct_results/vuq.h"
#include "rux/rux_types.h"

namespace rux_dpc_utils {

// Entry of a pattern row: the phase type of a PDAF pixel, or unset.
enum PDAF_TYPE : int32_t { PDAF_TYPE_0 = 0, PDAF_TYPE_1 = 1, PDAF_TYPE_NONE = 2 };

// Sequence type of a row, defined on four consecutive entries:
// 0 = 0000, 1 = 1111, 2 = 0101, 3 = 1010, 4 = 0011, 5 = 1100, 6 = 0110, 7 = 1001; 8 none.
enum PDAF_ROW_TYPE : int32_t {
  PDAF_ROW_0000 = 0,
  PDAF_ROW_1111 = 1,
  PDAF_ROW_0101 = 2,
  PDAF_ROW_1010 = 3,
  PDAF_ROW_0011 = 4,
  PDAF_ROW_1100 = 5,
  PDAF_ROW_0110 = 6,
  PDAF_ROW_1001 = 7,
  PDAF_ROW_NONE = 8
};

constexpr int kPatternRowCapacity = 256;
constexpr int kPatternMatrixCapacity = 256;
constexpr int kPdafMapSize = 256;
constexpr int kMaxPdafPixels = 32;
constexpr int32_t kPatternNone = 10;

// Swap of a row: which entries of every group of four are to be exchanged.
constexpr int32_t kSwapSecondThird = 0;
constexpr int32_t kSwapThirdFourth = 1;
constexpr int32_t kSwapNone = 2;

// PDAF pixels of one row pair of the map, in cell order.
struct PatternRow {
  PDAF_TYPE entries[kPatternRowCapacity] = {PDAF_TYPE_NONE};  // entry 0 unset, the rest 0
  PDAF_ROW_TYPE row_type = PDAF_ROW_NONE;
  int32_t swap = kSwapNone;
  int32_t size = 0;

  // Appends an entry; a full row logs and drops it.
  void push_back(PDAF_TYPE type);
  int32_t pdaf_size() const { return size; }
  // Empties the row; entries, row type and swap stay.
  void clear() { size = 0; }
};

// The PDAF map of one block and the rows found in it. About 400 KB: never on the stack.
class PatternMatrix {
 public:
  PatternMatrix();

  // Back to the state of a new matrix (rows, map, pattern type, first PDAF type), clearing only
  // the map rows LoadInput marked, so that one matrix serves call after call.
  void Reset();
  // Marks every listed pixel inside the 256 x 256 map with its phase type + 1.
  void LoadInput(const vuq_phase_difference_t* pd);
  // Appends the PDAF pixels of map rows row and row + 1 to `out`, in 2 x 2 cells from column 0,
  // each cell top-left, top-right, bottom-left, bottom-right.
  void SearchRow(int row, PatternRow* out) const;
  // Appends a copy; a full matrix logs and drops it.
  void push_back(const PatternRow& row);
  int32_t num_of_rows() const { return row_count_; }
  int32_t getMatrixHeight() const { return row_count_; }
  void clear() { row_count_ = 0; }
  bool SearchPatterns();
  bool FixRowPatterns();
  bool FixMatrixPatterns();
  // 0 with row i copied to `out`, or 32 when there is no row i.
  jeb_err getPatternRow(int i, PatternRow* out) const;
  int32_t getPatternType() const { return pattern_type_; }
  int32_t getFirstPdafType() const { return first_pdaf_type_; }

 private:
  PatternRow rows_[kPatternMatrixCapacity];
  int32_t row_count_;
  uint16_t map_[kPdafMapSize][kPdafMapSize];  // [y][x]: 0 ordinary pixel, phase type + 1 PDAF pixel
  // Map rows LoadInput wrote, one bit each: the other rows are all 0.
  uint64_t marked_rows_[kPdafMapSize / 64];
  int32_t pattern_type_;
  int32_t first_pdaf_type_;
};

// Per PDAF pixel: valid flag, periods and position relative to the crop, modulo the period.
struct dpc_utils_pdaf_extract_output_t {
  int32_t valid[kMaxPdafPixels];
  int32_t period_x[kMaxPdafPixels];
  int32_t period_y[kMaxPdafPixels];
  int32_t x[kMaxPdafPixels];
  int32_t y[kMaxPdafPixels];
};
static_assert(sizeof(dpc_utils_pdaf_extract_output_t) == 5 * 32 * 4, "dpc_utils_pdaf_extract_output_t size");

// The extraction set-up of a recognised pattern, 50 signed 32-bit fields.
struct jeb_rux_dpc_utils_pdaf_pattern_output_t {
  int32_t swapping1stbc;    // 0: exchange second and third entries in the first row
  int32_t swapping1stcd;    // 1: exchange third and fourth entries in the first row
  int32_t swapping2ndbc;    // 2: the same in the second row
  int32_t swapping2ndcd;    // 3
  int32_t pdaf_width;       // 4: extracted width
  int32_t pdaf_height;      // 5: extracted height
  int32_t first_x;          // 6: first and last PDAF block inside the crop
  int32_t last_x;           // 7
  int32_t first_y;          // 8
  int32_t last_y;           // 9
  int32_t flags[4];         // 10 to 13
  int32_t drop_pattern[32]; // 14 to 45: row drop pattern
  int32_t drop_period;      // 46
  int32_t pattern9_flag;    // 47
  int32_t paf_output_mode;  // 48
  int32_t pattern;          // 49
};
static_assert(sizeof(jeb_rux_dpc_utils_pdaf_pattern_output_t) == 50 * 4, "pattern output size");
static_assert(offsetof(jeb_rux_dpc_utils_pdaf_pattern_output_t, drop_pattern) == 14 * 4, "drop pattern at field 14");
static_assert(offsetof(jeb_rux_dpc_utils_pdaf_pattern_output_t, pattern) == 49 * 4, "pattern at field 49");

// ((a % n) + n) % n: the non-negative remainder for a positive n.
int modulo(int a, int n);
// Sequence type of entries[at .. at + 3]; 8 when they match none or entries is null.
void getSequenceType(const PDAF_TYPE* entries, PDAF_ROW_TYPE* out, unsigned at);
// Sets the row type; 0 for a valid row, 8 for an invalid one.
jeb_err ValidateRow(PatternRow* row);

namespace dpc_utils {
// Positions of the PDAF pixels relative to the crop of `info`. 32 for a missing argument or a
// zero period, 8 for more than 32 pixels.
jeb_err extractPDAFS(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                     dpc_utils_pdaf_extract_output_t* out);
// Pattern and extraction set-up of the block inside the crop. 64 when no pattern is recognised,
// 8 for more than 32 pixels, 32 for a missing argument, a zero period, a crop margin beyond
// 65535, a single stored row (the output is filled) or an unknown pattern, 4 when the working
// memory cannot be allocated. The working memory is the thread's own, allocated on its first
// call; the thread also keeps its recent results with the inputs they came from (the crop, the
// sensor size, the description and the bytes of its pixel list), so a description that stays
// as it was costs a comparison.
jeb_err determinePDAFPatterns(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                              const vuq_general_data_t* sensor, jeb_rux_dpc_utils_pdaf_pattern_output_t* out);
}  // namespace dpc_utils

}  // namespace rux_dpc_utils
