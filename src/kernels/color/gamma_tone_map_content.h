// A number for the content of the gamma and tone-map tuning record, which several kernels of a
// frame read: the 16 KB are compared once per run, and a kernel keys what it keeps by the number.
#pragma once

#include <cstdint>

#include "rux/records/algo/tone.h"
#include "utils/content_memo.h"

namespace rux {

struct GammaToneMapBytes;

// Equal numbers on this thread stand for equal bytes of the record; 0 for no record.
inline uint64_t gamma_tone_map_version(const jeb_rux_algo_gamma_tone_map_t* gtm) {
  if (gtm == nullptr) return 0;
  return content_version<GammaToneMapBytes, sizeof(jeb_rux_algo_gamma_tone_map_t)>(gtm, {KeyPart{gtm, sizeof *gtm}});
}

}  // namespace rux
