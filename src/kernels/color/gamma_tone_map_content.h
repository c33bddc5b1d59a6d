// Keys of tuning records that several colour kernels read: numbers for the content of the gamma
// and tone-map record (each half of its 16 KB is compared at most once per run, and a kernel keys
// what it keeps by the numbers), and the media format's enumerations (without its 8 KB transfer
// table, which these kernels do not read).
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/records/algo/format.h"
#include "rux/records/algo/tone.h"
#include "utils/content_memo.h"

namespace rux {

struct ToneMapBytes;
struct GammaBytes;

// Equal numbers on this thread stand for equal bytes: `tone_map` for the tone map, its size and
// the base gamma, `gamma` for the gamma curve and its size (0 when the kernel does not read it, or
// without a record).
struct GammaToneMapKey {
  uint64_t tone_map = 0;
  uint64_t gamma = 0;
};
inline GammaToneMapKey gamma_tone_map_key(const jeb_rux_algo_gamma_tone_map_t* gtm, bool gamma_read) {
  GammaToneMapKey key;
  if (gtm == nullptr) return key;
  constexpr std::size_t kGammaBytes = offsetof(jeb_rux_algo_gamma_tone_map_t, tone_map);
  constexpr std::size_t kToneMapBytes = sizeof(jeb_rux_algo_gamma_tone_map_t) - kGammaBytes;
  static_assert(kGammaBytes == sizeof gtm->gamma + sizeof gtm->gamma_lut_size, "the gamma curve, then its size");
  key.tone_map = content_version<ToneMapBytes, kToneMapBytes>(gtm->tone_map, {KeyPart{gtm->tone_map, kToneMapBytes}});
  if (gamma_read) key.gamma = content_version<GammaBytes, kGammaBytes>(gtm, {KeyPart{gtm, kGammaBytes}});
  return key;
}

// The eight enumerations that open the media format (transfer function, conversion, colour space,
// ... quantisation range, coding format); none without a record.
inline KeyPart media_format_codes(const jeb_rux_algo_media_format_t* media) {
  return KeyPart{media, media != nullptr ? offsetof(jeb_rux_algo_media_format_t, pixel_ar) : 0};
}
constexpr std::size_t kMediaFormatCodeBytes = offsetof(jeb_rux_algo_media_format_t, pixel_ar);
static_assert(kMediaFormatCodeBytes == 8 * sizeof(uint32_t), "eight enumerations");

}  // namespace rux
