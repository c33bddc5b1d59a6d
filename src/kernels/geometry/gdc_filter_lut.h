// Interpolation filter of the block-table distortion correction kernels (gdc3, gdc3_1, gdc3_1_1,
// gdc4_2, gdc5): 256 phases of up to 6 taps in Q10, from a Lanczos window, a mode table or the
// bypass table. The last generated table is cached in the mode-LUT tuning record (its
// interpolation type, filter size, partitions and kernel width are the key); the cache lives as
// long as that record, which belongs to one handle. A table is generated only when the key changes
// or when the handle itself last wrote the record with another generator variant (or the bypass
// table): a record the handle never wrote keeps the table it holds under a matching key.
#pragma once

#include <cstdint>
#include <vector>

#include "rux/records/algo/geometry.h"

namespace rux::gdc_filter {

constexpr int kLutValues = 1536;  // 256 phase rows of at most 6 taps
constexpr int kPhases = 256;
constexpr int kMaxTaps = 6;
constexpr int kUnitWeight = 1024;  // Q10
constexpr int32_t kBypassMarker = 1 << 28;
constexpr int32_t kBypassInterpolationType = kBypassMarker | 2;

// How a kernel generation turns the interpolation type into a table.
enum class Variant {
  gdc3,    // type 2: Lanczos with negative weights clamped to 0; type 3: mode table
  gdc4_2,  // type 2: Lanczos; type 3: mode table
  gdc5,    // types 2 and 3: Lanczos; type 1: mode table
};

// What last wrote the table of a mode-LUT record: a variant's generation or the bypass table;
// none for a record the handle never wrote, unknown for one it may have written but could not
// remember (no memory).
enum class Maker : uint8_t { none, gdc3, gdc4_2, gdc5, bypass, unknown };

// The mode-LUT records one handle wrote into (its embedded default, records of the blobs it was
// given), by address, with what wrote each last: every record the handle meets is kept. The
// first few take no memory of their own; the others grow a list, once per new record address (a
// steady frame meets no new one).
class LutMakers {
 public:
  // What last wrote `record`.
  Maker maker_of(const void* record) const;
  // `maker` wrote `record`. Without memory for a new record it is not kept, and records not kept
  // count as unknown from then on.
  void note(const void* record, Maker maker) noexcept;

 private:
  struct Entry {
    const void* record = nullptr;
    Maker maker = Maker::none;
  };
  static constexpr int kInline = 4;
  Entry first_[kInline];     // the first records met, in order (null: free)
  std::vector<Entry> more_;  // the records after them, by address
  bool lost_ = false;        // a record could not be kept
};

// Makes `makers` the one the functions below use on this thread until the scope ends: a run
// installs its handle's. Outside any scope (a kernel called on its own) the thread's own is used.
class LutMakersScope {
 public:
  explicit LutMakersScope(LutMakers* makers) noexcept;
  ~LutMakersScope();
  LutMakersScope(const LutMakersScope&) = delete;
  LutMakersScope& operator=(const LutMakersScope&) = delete;

 private:
  LutMakers* previous_;
};

}  // namespace rux::gdc_filter

// Bypass table: filter size 6, one partition, selection 0, interpolation type 2 marked as bypass
// (bit 28), every phase 0, 0, 0, 0, 0, 1024; the cache takes the table with type 2 and size 6, and
// no variant later takes it for its own under that key.
void compute_gdc3_lut_bypass(rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                             int& lut_sel, int& interpolation_type, int* lut);

// The LUT parameters from the hardware record (null: the defaults), the table regenerated into the
// cache when its key changed (or the handle last wrote it with another variant), and the cached
// 1536 values copied into `lut`.
void compute_gdc3__lut_params(const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                              rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                              int& lut_sel, int& interpolation_type, int* lut);
void compute_gdc4_2_lut_params(const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                               rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                               int& lut_sel, int& interpolation_type, int* lut);
void compute_gdc5__lut_params(const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                              rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                              int& lut_sel, int& interpolation_type, int* lut);

// Lanczos table of `taps` taps (2 to 6; other counts write nothing): rows 0 .. 256/partitions - 1
// from phases 0, partitions, 2 partitions, ...; later rows keep their content; then every row's
// last tap makes the row sum 1024 (limited to +-2047).
void jeb_rux_gdc_create_lanczos_mode_lut(int* lut, int taps, int partitions, bool clamp_negative);
// Mode table: lut[4k + j] = partitions * k + j for k below 256/partitions; nothing else written.
void create_lut_mode_lut(int* lut, int partitions);
