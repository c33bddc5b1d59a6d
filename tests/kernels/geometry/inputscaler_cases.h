// The table of input scaler cases run through both record types: the inputs, the expected record
// fields by name and the expected log lines. Its groups are built in units of their own.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rux/rux_types.h"

namespace inputscaler_test {

using Expected = std::vector<std::pair<std::string, std::vector<int32_t>>>;

inline const std::vector<int32_t> kFixedKernel = {460, 162, 64, -17, -67, 16};
inline const std::vector<int32_t> kFixedLutValues = {1,    513,   1281,  1537,  2305,  3073,  4353,  6017,
                                                     7809, 10083, 14564, 26215, 26215, 26215, 26215, 26215};
inline const std::vector<int32_t> kFixedOutputValues = {255, 128, 48, 40, 28, 20, 15, 10, 8, 6, 4, 2, 2, 2, 2, 2};
inline const std::vector<int32_t> kUnitLutValues = {384,  768,  1152, 1536, 1920,  2304,  2688,  3456,
                                                    4224, 4992, 6528, 8064, 11904, 17664, 24704, 32640};
inline const std::vector<int32_t> kUnitOutputValues = {255, 64, 36, 25, 19, 16, 13, 11, 9, 7, 6, 5, 3, 2, 2, 1};
inline const std::vector<int32_t> kLowLutValues = {2048,  4096,  6144,  8192,  10240, 12288, 14336, 16384,
                                                   18432, 20480, 22528, 24576, 26624, 28672, 30720, 32767};
inline const std::vector<int32_t> kLowOutputValues = {255, 236, 222, 208, 200, 191, 184, 176,
                                                      168, 161, 156, 148, 144, 138, 134, 130};
inline const std::vector<int32_t> kHighOutputValues = {255, 156, 114, 92, 74, 64, 56, 47, 38, 33, 28, 24, 18, 13, 9, 7};

struct Gains {
  float gr, r, b, gb;
};

// A resolution record with an output crop (left, top, right, bottom).
inline jeb_isp_vmo_resolution_info with_output_crop(jeb_isp_vmo_resolution_info info, jeb_rectangle crop) {
  info.output_crop = crop;
  return info;
}

struct Case {
  const char* name;
  bool has_entry, has_resolution, has_gains;
  int32_t enable;
  jeb_isp_vmo_resolution_info info;
  int32_t block_bypass, demo_bypass, scaler_bypass, aliasing;
  Gains gains;
  Expected expected;
  std::vector<std::string> log;
};

inline const std::string kPrefix = "JEBRUX: ERROR: jeb_rux_compute_inputscaler: ";

// Equal input and output sizes with each anti-aliasing set, and half size: the rows they take.
std::vector<Case> unit_and_half_size_cases();
// Scale factors between and outside the table's entries, and output widths not a multiple of 4.
std::vector<Case> factor_cases();
// Input and output crops: what is logged, what is applied, and the factor taken after them.
std::vector<Case> crop_cases();
// White-balance gains and the green gain folded into the green kernel.
std::vector<Case> gain_cases();
// The bypass set: block bypass, a disabled or missing entry, missing or zero sizes.
std::vector<Case> bypass_cases();

}  // namespace inputscaler_test
