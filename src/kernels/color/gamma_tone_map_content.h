// Keys of tuning records that several colour kernels read: a number for the content of the gamma
// and tone-map record (its 16 KB are compared once per run, and a kernel keys what it keeps by the
// number), and the media format's enumerations (without its 8 KB transfer table, which these
// kernels do not read).
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/records/algo/format.h"
#include "rux/records/algo/tone.h"
#include "utils/content_memo.h"

namespace rux {

struct GammaToneMapBytes;

// Equal numbers on this thread stand for equal bytes of the record; 0 for no record.
inline uint64_t gamma_tone_map_version(const jeb_rux_algo_gamma_tone_map_t* gtm) {
  if (gtm == nullptr) return 0;
  return content_version<GammaToneMapBytes, sizeof(jeb_rux_algo_gamma_tone_map_t)>(gtm, {KeyPart{gtm, sizeof *gtm}});
}

// The eight enumerations that open the media format (transfer function, conversion, colour space,
// ... quantisation range, coding format); none without a record.
inline KeyPart media_format_codes(const jeb_rux_algo_media_format_t* media) {
  return KeyPart{media, media != nullptr ? offsetof(jeb_rux_algo_media_format_t, pixel_ar) : 0};
}
constexpr std::size_t kMediaFormatCodeBytes = offsetof(jeb_rux_algo_media_format_t, pixel_ar);
static_assert(kMediaFormatCodeBytes == 8 * sizeof(uint32_t), "eight enumerations");

}  // namespace rux
