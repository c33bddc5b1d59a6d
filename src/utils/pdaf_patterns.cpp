#include "utils/pdaf_patterns.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "platform/jeb_log.h"
#include "utils/content_memo.h"
#include "utils/exported_call.h"

namespace rux_dpc_utils {

namespace {

// The entries of each sequence type, in order of PDAF_ROW_TYPE.
constexpr PDAF_TYPE kSequences[8][4] = {
    {PDAF_TYPE_0, PDAF_TYPE_0, PDAF_TYPE_0, PDAF_TYPE_0}, {PDAF_TYPE_1, PDAF_TYPE_1, PDAF_TYPE_1, PDAF_TYPE_1},
    {PDAF_TYPE_0, PDAF_TYPE_1, PDAF_TYPE_0, PDAF_TYPE_1}, {PDAF_TYPE_1, PDAF_TYPE_0, PDAF_TYPE_1, PDAF_TYPE_0},
    {PDAF_TYPE_0, PDAF_TYPE_0, PDAF_TYPE_1, PDAF_TYPE_1}, {PDAF_TYPE_1, PDAF_TYPE_1, PDAF_TYPE_0, PDAF_TYPE_0},
    {PDAF_TYPE_0, PDAF_TYPE_1, PDAF_TYPE_1, PDAF_TYPE_0}, {PDAF_TYPE_1, PDAF_TYPE_0, PDAF_TYPE_0, PDAF_TYPE_1},
};

// Matrix layouts of FixMatrixPatterns: the row types of the first rows and the pattern they make.
struct MatrixLayout {
  int32_t row_types[8];
  int32_t pattern;
};
constexpr MatrixLayout kTwoRowLayouts[] = {
    {{2, 2}, 2}, {{3, 3}, 3}, {{2, 3}, 6}, {{3, 2}, 7}, {{1, 0}, 0}, {{0, 1}, 1},
};
// Never matched once rows are fixed (fixing leaves types 0 to 3), kept for the layout's sake.
constexpr MatrixLayout kThreeRowLayouts[] = {
    {{7, 7, 7}, 2},
    {{6, 6, 6}, 3},
};
constexpr MatrixLayout kFourRowLayouts[] = {
    {{1, 0, 1, 0}, 0}, {{0, 1, 0, 1}, 1}, {{3, 3, 3, 3}, 2}, {{2, 2, 2, 2}, 3},
    {{1, 0, 0, 1}, 4}, {{0, 1, 1, 0}, 5}, {{3, 2, 3, 2}, 6}, {{2, 3, 2, 3}, 7},
};
// Eight rows of pattern 8, which drops every row pair but the PDAF ones.
constexpr MatrixLayout kEightRowLayout = {{0, 0, 1, 1, 1, 1, 0, 0}, 8};

// Pattern 9: twelve rows with these entry counts (no row pattern of its own).
constexpr int32_t kPattern9RowSizes[12] = {2, 4, 2, 2, 4, 2, 2, 4, 2, 2, 4, 2};

constexpr int32_t kPattern8 = 8;
constexpr int32_t kPattern9 = 9;
constexpr int32_t kPattern8DropPeriod = 8;
constexpr int kPattern8DroppedRows[] = {0, 3, 4, 7};

// Output modes: 1 for patterns 0, 1, 4, 5; 3 for 2, 3, 6, 7; 2 for 8 and 9.
constexpr int32_t kOutputModeByPattern[8] = {1, 1, 3, 3, 1, 1, 3, 3};
constexpr int32_t kOutputModeDropping = 2;

// Crop margins beyond this are rejected: the block geometry is kept in 32-bit arithmetic.
constexpr int32_t kMaxCropMargin = 65535;

template <int N>
bool layout_matches(const MatrixLayout& layout, const PatternRow* rows) {
  for (int i = 0; i < N; ++i) {
    if (rows[i].row_type != layout.row_types[i]) return false;
  }
  return true;
}

template <int N, int M>
bool find_layout(const MatrixLayout (&layouts)[M], const PatternRow* rows, int32_t* pattern) {
  for (const MatrixLayout& layout : layouts) {
    if (layout_matches<N>(layout, rows)) {
      *pattern = layout.pattern;
      return true;
    }
  }
  return false;
}

// A pixel list of `count` entries is usable: no more than 32 pixels, periods to take them
// modulo, and the list itself.
jeb_err check_phase_difference(const vuq_phase_difference_t* pd) {
  if (pd->pdaf_pixel_count > kMaxPdafPixels) return JEB_ERR_DATA;
  if (pd->pdaf_pixel_count > 0 && (pd->period_x == 0 || pd->period_y == 0 || !pd->pixels)) return JEB_ERR_ARGUMENT;
  return JEB_ERR_NONE;
}

bool margin_in_range(int32_t margin) { return margin >= -kMaxCropMargin && margin <= kMaxCropMargin; }

// First and last block along one axis inside the crop: the start moves forward by whole periods
// past the crop's near edge; n is the number of whole blocks up to its far edge.
struct AxisBlocks {
  int32_t first;
  int32_t last;
  int32_t count;
};

AxisBlocks blocks_along(int32_t start, int32_t period, int32_t near_margin, int32_t far_margin, int32_t size) {
  if (near_margin > start) {
    start += period * static_cast<int32_t>(
                          std::ceil(static_cast<float>(near_margin - start) / static_cast<float>(period)));
  }
  const int32_t count =
      static_cast<int32_t>(std::floor(static_cast<float>(size - start - far_margin) / static_cast<float>(period)));
  const int32_t first = start - near_margin;
  return {first, first + period * count, count};
}

}  // namespace

int modulo(int a, int n) { return ((a % n) + n) % n; }

void PatternRow::push_back(PDAF_TYPE type) {
  if (size >= kPatternRowCapacity) {
    jeb_log(0, "JEBRUX: ERROR: Max array size exceeded");
    return;
  }
  entries[size++] = type;
}

void getSequenceType(const PDAF_TYPE* entries, PDAF_ROW_TYPE* out, unsigned at) {
  if (!out) return;
  *out = PDAF_ROW_NONE;
  if (!entries) return;
  for (int type = 0; type < 8; ++type) {
    const PDAF_TYPE* s = kSequences[type];
    if (entries[at] == s[0] && entries[at + 1] == s[1] && entries[at + 2] == s[2] && entries[at + 3] == s[3]) {
      *out = static_cast<PDAF_ROW_TYPE>(type);
      return;
    }
  }
}

jeb_err ValidateRow(PatternRow* row) {
  if (!row) return JEB_ERR_DATA;
  const PDAF_TYPE* e = row->entries;
  const int32_t n = row->size;
  switch (n) {
    case 0:
      row->row_type = PDAF_ROW_NONE;
      return JEB_ERR_DATA;
    case 1:
      row->row_type = e[0] != PDAF_TYPE_0 ? PDAF_ROW_1111 : PDAF_ROW_0000;
      return JEB_ERR_NONE;
    case 2:
      if (e[0] == PDAF_TYPE_0 && e[1] == PDAF_TYPE_0) {
        row->row_type = PDAF_ROW_0000;
      } else if (e[0] == PDAF_TYPE_1 && e[1] == PDAF_TYPE_1) {
        row->row_type = PDAF_ROW_1111;
      } else if (e[0] == PDAF_TYPE_0 && e[1] == PDAF_TYPE_1) {
        row->row_type = PDAF_ROW_0101;
      } else if (e[0] == PDAF_TYPE_1 && e[1] == PDAF_TYPE_0) {
        row->row_type = PDAF_ROW_1010;
      } else {
        row->row_type = PDAF_ROW_NONE;  // an unset entry
        return JEB_ERR_DATA;
      }
      return JEB_ERR_NONE;
    case 3:
      if (e[0] == PDAF_TYPE_0 && e[1] == PDAF_TYPE_0 && e[2] == PDAF_TYPE_0) {
        row->row_type = PDAF_ROW_0000;
      } else if (e[0] == PDAF_TYPE_1 && e[1] == PDAF_TYPE_1 && e[2] == PDAF_TYPE_1) {
        row->row_type = PDAF_ROW_1111;
      } else {
        row->row_type = PDAF_ROW_NONE;
        return JEB_ERR_DATA;
      }
      return JEB_ERR_NONE;
    default:
      break;
  }

  // Four entries or more: every complete group of four has the first group's type.
  PDAF_ROW_TYPE type;
  getSequenceType(e, &type, 0);
  row->row_type = type;
  if (type == PDAF_ROW_NONE) return JEB_ERR_DATA;
  int32_t at = 4;
  for (; at + 4 <= n; at += 4) {
    PDAF_ROW_TYPE group;
    getSequenceType(e, &group, static_cast<unsigned>(at));
    if (group != type) return JEB_ERR_DATA;
  }
  const int32_t tail = n - at;
  if (tail == 0) return JEB_ERR_NONE;
  // A tail of one to three entries continues types 0 to 3 only: all 0, all 1, or exactly 0,1 / 1,0.
  bool accepted = false;
  switch (type) {
    case PDAF_ROW_0000:
    case PDAF_ROW_1111: {
      const PDAF_TYPE want = type == PDAF_ROW_0000 ? PDAF_TYPE_0 : PDAF_TYPE_1;
      accepted = true;
      for (int32_t i = at; i < n; ++i) accepted = accepted && e[i] == want;
      break;
    }
    case PDAF_ROW_0101:
      accepted = tail == 2 && e[at] == PDAF_TYPE_0 && e[at + 1] == PDAF_TYPE_1;
      break;
    case PDAF_ROW_1010:
      accepted = tail == 2 && e[at] == PDAF_TYPE_1 && e[at + 1] == PDAF_TYPE_0;
      break;
    default:
      break;
  }
  return accepted ? JEB_ERR_NONE : JEB_ERR_DATA;
}

PatternMatrix::PatternMatrix()
    : row_count_(0), map_(), marked_rows_(), pattern_type_(kPatternNone), first_pdaf_type_(PDAF_TYPE_NONE) {}

// Stored rows past the row count are never read (every stored row is a whole copy), so only the
// count goes back to 0.
void PatternMatrix::Reset() {
  for (int word = 0; word < kPdafMapSize / 64; ++word) {
    for (uint64_t bits = marked_rows_[word]; bits != 0; bits &= bits - 1) {
      int bit = 0;
      while (((bits >> bit) & 1u) == 0) ++bit;
      std::memset(map_[word * 64 + bit], 0, sizeof map_[0]);
    }
    marked_rows_[word] = 0;
  }
  row_count_ = 0;
  pattern_type_ = kPatternNone;
  first_pdaf_type_ = PDAF_TYPE_NONE;
}

void PatternMatrix::LoadInput(const vuq_phase_difference_t* pd) {
  if (!pd || !pd->pixels) return;
  for (int i = 0; i < pd->pdaf_pixel_count; ++i) {
    const vuq_pdaf_pixel_t& pixel = pd->pixels[i];
    // A position outside the map has no place in it.
    if (pixel.x >= kPdafMapSize || pixel.y >= kPdafMapSize) continue;
    map_[pixel.y][pixel.x] = static_cast<uint16_t>(pixel.type + 1);
    marked_rows_[pixel.y / 64] |= uint64_t{1} << (pixel.y % 64);
  }
}

void PatternMatrix::SearchRow(int row, PatternRow* out) const {
  // Two map rows are read: row and row + 1.
  if (!out || row < 0 || row + 1 >= kPdafMapSize) return;
  const uint16_t* top = map_[row];
  const uint16_t* bottom = map_[row + 1];
  for (int x = 0; x < kPdafMapSize; x += 2) {
    const uint16_t cell[4] = {top[x], top[x + 1], bottom[x], bottom[x + 1]};
    for (uint16_t value : cell) {
      if (value == 1) out->push_back(PDAF_TYPE_0);
      if (value == 2) out->push_back(PDAF_TYPE_1);
    }
  }
}

void PatternMatrix::push_back(const PatternRow& row) {
  if (row_count_ >= kPatternMatrixCapacity) {
    jeb_log(0, "JEBRUX: ERROR: Max array size exceeded");
    return;
  }
  rows_[row_count_++] = row;
}

jeb_err PatternMatrix::getPatternRow(int i, PatternRow* out) const {
  if (!out || i < 0 || i >= row_count_) return JEB_ERR_ARGUMENT;
  *out = rows_[i];
  return JEB_ERR_NONE;
}

bool PatternMatrix::SearchPatterns() {
  PatternRow scratch;
  const auto marked = [this](int row) { return ((marked_rows_[row / 64] >> (row % 64)) & 1u) != 0; };
  for (int row = 0; row < kPdafMapSize; row += 2) {
    // Two unmarked map rows hold no PDAF pixel.
    if (!marked(row) && !marked(row + 1)) continue;
    SearchRow(row, &scratch);
    if (scratch.pdaf_size() > 0) push_back(scratch);
    scratch.clear();
  }
  if (FixRowPatterns()) return FixMatrixPatterns();

  if (row_count_ != 12) return false;
  for (int i = 0; i < 12; ++i) {
    if (rows_[i].size != kPattern9RowSizes[i]) return false;
  }
  pattern_type_ = kPattern9;
  first_pdaf_type_ = rows_[0].entries[0];
  return true;
}

bool PatternMatrix::FixRowPatterns() {
  bool last_valid = false;
  for (int i = 0; i < row_count_; ++i) {
    PatternRow& row = rows_[i];
    if (row.size != rows_[0].size) return false;
    last_valid = ValidateRow(&row) == JEB_ERR_NONE;
    // Rows that need an exchange become the alternating type they turn into.
    switch (row.row_type) {
      case PDAF_ROW_0011:
        row.row_type = PDAF_ROW_0101;
        row.swap = kSwapSecondThird;
        break;
      case PDAF_ROW_1100:
        row.row_type = PDAF_ROW_1010;
        row.swap = kSwapSecondThird;
        break;
      case PDAF_ROW_0110:
        row.row_type = PDAF_ROW_0101;
        row.swap = kSwapThirdFourth;
        break;
      case PDAF_ROW_1001:
        row.row_type = PDAF_ROW_1010;
        row.swap = kSwapThirdFourth;
        break;
      case PDAF_ROW_NONE:
        return false;
      default:
        break;
    }
  }
  return last_valid;
}

bool PatternMatrix::FixMatrixPatterns() {
  pattern_type_ = kPatternNone;
  const int32_t n = row_count_;
  if (n == 1) {
    if (rows_[0].row_type == PDAF_ROW_0101 || rows_[0].row_type == PDAF_ROW_1010) pattern_type_ = rows_[0].row_type;
  } else if (n == 2) {
    find_layout<2>(kTwoRowLayouts, rows_, &pattern_type_);
  } else if (n == 3) {
    find_layout<3>(kThreeRowLayouts, rows_, &pattern_type_);
  } else if (n >= 4) {
    if (!find_layout<4>(kFourRowLayouts, rows_, &pattern_type_) && n == 8 &&
        layout_matches<8>(kEightRowLayout, rows_)) {
      pattern_type_ = kEightRowLayout.pattern;
      first_pdaf_type_ = PDAF_TYPE_0;
    }
    // The rows repeat with the pattern's period.
    if (pattern_type_ != kPatternNone) {
      const int32_t period = pattern_type_ == kPattern8 ? kPattern8DropPeriod : 4;
      for (int32_t i = period; i < n; ++i) {
        if (rows_[i].row_type != rows_[i % period].row_type) {
          pattern_type_ = kPatternNone;
          break;
        }
      }
    }
  }
  return pattern_type_ != kPatternNone;
}

jeb_err dpc_utils::extractPDAFS(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                                dpc_utils_pdaf_extract_output_t* out) {
  if (!pd || !out || !info) return JEB_ERR_ARGUMENT;
  const jeb_err status = check_phase_difference(pd);
  if (status != JEB_ERR_NONE) return status;

  for (int32_t& valid : out->valid) valid = 0;
  const jeb_rectangle& crop = info->input_crop;
  for (int i = 0; i < pd->pdaf_pixel_count; ++i) {
    const vuq_pdaf_pixel_t& pixel = pd->pixels[i];
    out->valid[i] = 1;
    out->period_x[i] = pd->period_x;
    out->period_y[i] = pd->period_y;
    // Widened so that no crop margin can overflow the offset; the remainder is the same.
    const int64_t x = static_cast<int64_t>(pixel.x) + pd->start_x - crop.left;
    const int64_t y = static_cast<int64_t>(pixel.y) + pd->start_y - crop.top;
    out->x[i] = static_cast<int32_t>(((x % pd->period_x) + pd->period_x) % pd->period_x);
    out->y[i] = static_cast<int32_t>(((y % pd->period_y) + pd->period_y) % pd->period_y);
  }
  return JEB_ERR_NONE;
}

namespace {

// What determinePDAFPatterns gives for one set of inputs: its status and the output it writes.
struct PatternResult {
  jeb_err status;
  int32_t written;  // 0: output untouched; 1: every field but the pattern type (an unknown type); 2: all
  jeb_rux_dpc_utils_pdaf_pattern_output_t out;
};

constexpr int32_t kNothingWritten = 0;
constexpr int32_t kAllButPattern = 1;
constexpr int32_t kAllWritten = 2;

// The search on `matrix` (reset first) for inputs already checked.
void find_pattern(const jeb_rectangle& crop, const vuq_phase_difference_t* pd, const vuq_general_data_t* sensor,
                  PatternMatrix& matrix, PatternResult* r) {
  r->written = kNothingWritten;
  r->out = jeb_rux_dpc_utils_pdaf_pattern_output_t{};
  matrix.Reset();
  matrix.LoadInput(pd);
  if (!matrix.SearchPatterns()) {
    r->status = JEB_ERR_UNSUPPORTED;
    return;
  }

  jeb_rux_dpc_utils_pdaf_pattern_output_t* out = &r->out;
  PatternRow held_row;
  PatternRow* held = &held_row;
  if (matrix.getPatternRow(0, held) != JEB_ERR_NONE) {
    r->status = JEB_ERR_ARGUMENT;
    return;
  }
  out->swapping1stbc = held->swap == kSwapSecondThird ? 1 : 0;
  out->swapping1stcd = held->swap == kSwapThirdFourth ? 1 : 0;
  // With a single stored row the second copy fails, row 0 stays held and that failure is the result.
  const jeb_err result = matrix.getPatternRow(1, held);
  out->swapping2ndbc = held->swap == kSwapSecondThird ? 1 : 0;
  out->swapping2ndcd = held->swap == kSwapThirdFourth ? 1 : 0;

  const AxisBlocks bx = blocks_along(pd->start_x, pd->period_x, crop.left, crop.right, sensor->width);
  const AxisBlocks by = blocks_along(pd->start_y, pd->period_y, crop.top, crop.bottom, sensor->height);
  out->pdaf_width = held->size * bx.count;
  out->pdaf_height = matrix.num_of_rows() * by.count;
  out->first_x = bx.first;
  out->last_x = bx.last;
  out->first_y = by.first;
  out->last_y = by.last;
  for (int32_t& flag : out->flags) flag = 1;
  for (int32_t& drop : out->drop_pattern) drop = 0;
  out->drop_period = 32;
  out->pattern9_flag = 0;
  out->paf_output_mode = 0;

  const int32_t pattern = matrix.getPatternType();
  const int32_t first_type_is_0 = matrix.getFirstPdafType() == PDAF_TYPE_0 ? 1 : 0;
  r->written = kAllWritten;
  r->status = result;
  if (pattern == kPattern8) {
    out->pdaf_height = by.count * 4;
    for (int row : kPattern8DroppedRows) out->drop_pattern[row] = 1;
    out->drop_period = kPattern8DropPeriod;
    out->paf_output_mode = kOutputModeDropping;
    out->pattern = first_type_is_0;
  } else if (pattern == kPattern9) {
    out->pdaf_width = bx.count * 4;
    out->pdaf_height = by.count * 8;
    out->pattern9_flag = 1;
    out->paf_output_mode = kOutputModeDropping;
    out->pattern = first_type_is_0;
  } else if (pattern >= 0 && pattern < 8) {
    out->paf_output_mode = kOutputModeByPattern[pattern];
    out->pattern = pattern;
  } else {
    r->written = kAllButPattern;
    r->status = JEB_ERR_ARGUMENT;
  }
}

// The result into the caller's output (its message for an unknown pattern type logged now, for a
// kept result as for a fresh one).
jeb_err apply(const PatternResult& r, jeb_rux_dpc_utils_pdaf_pattern_output_t* out) {
  if (r.written == kAllWritten) {
    *out = r.out;
  } else if (r.written == kAllButPattern) {
    const int32_t pattern = out->pattern;
    *out = r.out;
    out->pattern = pattern;
    jeb_log(0, "DPC invalid paf pattern ");
  }
  return r.status;
}

// The inputs of a search besides the pixel list.
struct PatternKey {
  int32_t crop[4];
  int32_t width, height;
  int32_t start_x, start_y, count, period_x, period_y;
};

constexpr int kKeptPatternResults = 4;
using PatternMemo = rux::ContentMemo<PatternResult, sizeof(PatternKey) + kMaxPdafPixels * sizeof(vuq_pdaf_pixel_t),
                                     kKeptPatternResults>;

// This thread's pattern matrix (about 400 KB), made on its first search and reset for each one. An
// allocation failure throws std::bad_alloc.
PatternMatrix& thread_matrix() {
  thread_local std::unique_ptr<PatternMatrix> matrix;
  if (matrix == nullptr) matrix.reset(new PatternMatrix());
  return *matrix;
}

}  // namespace

jeb_err determine_pdaf_patterns(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                                const vuq_general_data_t* sensor, jeb_rux_dpc_utils_pdaf_pattern_output_t* out) {
  if (!pd || !out || !info || !sensor) return JEB_ERR_ARGUMENT;
  const jeb_err status = check_phase_difference(pd);
  if (status != JEB_ERR_NONE) return status;
  const jeb_rectangle& crop = info->input_crop;
  if (!margin_in_range(crop.left) || !margin_in_range(crop.top) || !margin_in_range(crop.right) ||
      !margin_in_range(crop.bottom)) {
    return JEB_ERR_ARGUMENT;
  }

  const PatternKey key{{crop.left, crop.top, crop.right, crop.bottom},
                       sensor->width,
                       sensor->height,
                       pd->start_x,
                       pd->start_y,
                       pd->pdaf_pixel_count,
                       pd->period_x,
                       pd->period_y};
  const std::size_t pixel_bytes = pd->pixels != nullptr ? pd->pdaf_pixel_count * sizeof(vuq_pdaf_pixel_t) : 0;
  const PatternResult* kept = rux::kept_or_built<PatternMemo>(
      {rux::KeyPart{&key, sizeof key}, rux::KeyPart{pd->pixels, pixel_bytes}}, [&](PatternResult* fresh) {
        find_pattern(crop, pd, sensor, thread_matrix(), fresh);
        return true;
      });
  if (kept != nullptr) return apply(*kept, out);
  // No memo on this thread: the search into storage of the call's own.
  PatternResult result;
  find_pattern(crop, pd, sensor, thread_matrix(), &result);
  return apply(result, out);
}

jeb_err dpc_utils::determinePDAFPatterns(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                                         const vuq_general_data_t* sensor,
                                         jeb_rux_dpc_utils_pdaf_pattern_output_t* out) {
  // Without its matrix the search has not been made: allocation failure, the output untouched.
  return rux::failure_on_exception(JEB_ERR_RESOURCE, [&] { return determine_pdaf_patterns(info, pd, sensor, out); });
}

}  // namespace rux_dpc_utils
