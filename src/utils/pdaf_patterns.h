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
#include "rux/utils/rux_dpc_utils.h"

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

// ((a % n) + n) % n: the non-negative remainder for a positive n.
int modulo(int a, int n);
// Sequence type of entries[at .. at + 3]; 8 when they match none or entries is null.
void getSequenceType(const PDAF_TYPE* entries, PDAF_ROW_TYPE* out, unsigned at);
// Sets the row type; 0 for a valid row, 8 for an invalid one.
jeb_err ValidateRow(PatternRow* row);

// The exported operations extractPDAFS and determinePDAFPatterns, with their output types, are
// declared in rux/utils/rux_dpc_utils.h.

// determinePDAFPatterns as the library's kernels call it: when the thread's pattern matrix cannot
// be allocated this throws std::bad_alloc, so the kernel fails (in a run, the frame) rather than
// go on without a pattern. The exported function answers 4 instead.
jeb_err determine_pdaf_patterns(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                                const vuq_general_data_t* sensor, jeb_rux_dpc_utils_pdaf_pattern_output_t* out);

}  // namespace rux_dpc_utils
