// Gamma (OETF) and tone-map tables on segmented input grids: the built-in transfer curves, the
// quantizers, and the two loaders that write the gammatm_v3 record's gamma and tone-map tables.
// Shared by gammatm_v3, vmo_gammatm and ltm_de_gamma_1_0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rux/records/isp_records.h"

namespace rux::gamma_oetf {

constexpr int kGammaEntries = 1537;
constexpr int kGammaSegments = 8;
constexpr int kToneEntries = 2049;
constexpr int kToneSegments = 3;
constexpr int kVmoCurvePoints = 2048;
constexpr int kGm2kPoints = 1345;

// Input level of entry i of a segmented table: segment k (the last one whose start bin is at most
// i) starts at base[k], its entries 2^step[k] levels apart.
int64_t segment_level(int i, const int32_t* base, const int32_t* start, const int32_t* step, int segments);

// A level in [0, 1] to 15 bits, rounded half away from zero.
int32_t q15(float v);

// The x_points_gm2k layout: 1345 levels, 0..127 one apart, then 2, 4, 8 and 16 apart, then 32
// apart from 2048 up to the end point 32768.
inline constexpr int32_t kGm2kBaseLevel[kGammaSegments] = {0, 128, 256, 512, 1024, 2048, 2048, 2048};
inline constexpr int32_t kGm2kStartBin[kGammaSegments] = {0, 128, 192, 256, 320, 384, 384, 384};
inline constexpr int32_t kGm2kStep[kGammaSegments] = {0, 1, 2, 3, 4, 5, 5, 5};

template <typename T>
constexpr std::array<T, kGm2kPoints> gm2k_levels() {
  std::array<T, kGm2kPoints> levels{};
  for (int i = 0; i < kGm2kPoints; ++i) {
    int k = 0;
    for (int j = 0; j < kGammaSegments; ++j) {
      if (kGm2kStartBin[j] <= i) k = j;
    }
    levels[static_cast<std::size_t>(i)] = static_cast<T>(kGm2kBaseLevel[k] + ((i - kGm2kStartBin[k]) << kGm2kStep[k]));
  }
  return levels;
}
inline constexpr std::array<uint16_t, kGm2kPoints> x_points_gm2k = gm2k_levels<uint16_t>();
inline constexpr std::array<uint32_t, kGm2kPoints> x_points_gm2k_u32 = gm2k_levels<uint32_t>();

// The transfer curves of a linear level t in [0, 1], in double precision.
enum class curve_kind { identity, srgb, adobergb, gamma24, gamma22, bt709, hlg };
double transfer(curve_kind kind, double t);

// One of the seven 2048-point curves of vmo_gammatm (entry k = the curve at k / 2047 truncated to
// five decimals), built once.
const float* vmo_curve(curve_kind kind);

}  // namespace rux::gamma_oetf

namespace rux {

// One gamma configuration: size, entries, then the eight segments.
struct gammatm_v3_oetf_cfg {
  int32_t size;
  int32_t lut[gamma_oetf::kGammaEntries];
  int32_t base_level[gamma_oetf::kGammaSegments];
  int32_t start_bin[gamma_oetf::kGammaSegments];
  int32_t step[gamma_oetf::kGammaSegments];
};

// One tone-map configuration: size, entries, the three segments and the gain fraction bits.
struct gammatm_v3_ootf_cfg {
  int32_t size;
  int32_t lut[gamma_oetf::kToneEntries];
  int32_t base_level[gamma_oetf::kToneSegments];
  int32_t start_bin[gamma_oetf::kToneSegments];
  int32_t step[gamma_oetf::kToneSegments];
  int32_t prog_shift;
};

// Writes the gamma table of a gammatm_v3 record.
class jeb_rux_isp_gammatm_v3_oetf {
 public:
  explicit jeb_rux_isp_gammatm_v3_oetf(jeb_rux_isp_gammatm_v3_t* record = nullptr) : record_(record) {}
  void set_record(jeb_rux_isp_gammatm_v3_t* record) { record_ = record; }

  // The built-in configurations, built once.
  static const gammatm_v3_oetf_cfg& s_linear();
  static const gammatm_v3_oetf_cfg& s_gamma24();
  static const gammatm_v3_oetf_cfg& s_gamma22();
  static const gammatm_v3_oetf_cfg& s_adobergb();
  static const gammatm_v3_oetf_cfg& s_srgb();
  static const gammatm_v3_oetf_cfg& s_gamma();
  static const gammatm_v3_oetf_cfg& s_hlg_narrow();
  static const gammatm_v3_oetf_cfg& s_hlg_full();

  void load_oetf_cfg(const gammatm_v3_oetf_cfg& cfg) const;
  // A null array writes zeros; `lut` may be the record's own table.
  void set_output_gamma(int size, const int32_t* lut, const int32_t* base_level, const int32_t* start_bin,
                        const int32_t* step) const;
  bool set_custom_oetf_cfg(const float* values, unsigned count) const;
  void set_binary(float threshold) const;
  static void calculate_gamma_lut_for_variable_compression(float exponent, const unsigned* x_points, const float* curve,
                                                           unsigned count, int32_t (&lut)[gamma_oetf::kGammaEntries]);

 private:
  jeb_rux_isp_gammatm_v3_t* record_;
};

// Writes the tone-map table of a gammatm_v3 record.
class jeb_rux_isp_gammatm_v3_ootf {
 public:
  explicit jeb_rux_isp_gammatm_v3_ootf(jeb_rux_isp_gammatm_v3_t* record = nullptr) : record_(record) {}
  void set_record(jeb_rux_isp_gammatm_v3_t* record) { record_ = record; }

  // Gain 1.0 everywhere: 2049 entries of 8192 at 13 fraction bits.
  static const gammatm_v3_ootf_cfg& unity();

  void load_ootf_cfg(const gammatm_v3_ootf_cfg& cfg) const;
  bool set_ootf(const float* values, unsigned count) const;

 private:
  jeb_rux_isp_gammatm_v3_t* record_;
};

// Moves tone-map gains above 4 into the gamma curve (vmo_gammatm).
void apply_gains_over_4(const float* gains, float* curve, int gain_count, int curve_count);

}  // namespace rux
