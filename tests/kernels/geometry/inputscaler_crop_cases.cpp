// Input scaler cases: input and output crops, what is logged, what is applied, and the factor taken
// after them.
#include <vector>

#include "kernels/geometry/inputscaler_cases.h"
#include "support/frame_builders.h"

namespace inputscaler_test {

using rux_test::make_resolution;

// Every case has an entry, a resolution and no gains, is enabled, and sets the block, demo and
// scaler bypass and the aliasing to 0, so only the sizes and the crop steer the factor.
std::vector<Case> crop_cases() {
  // A case checks only the fields it names. In the first case the 4207 output width is logged and
  // rounded down to 4204, while the input width stays 4207. A left input crop of 8 is logged but
  // not applied. Left or top output crops, alone or together, log the same single message and
  // leave the frame sizes as they were.
  return {
      {"input crop and odd input width: logged, not applied",
       true,
       true,
       false,
       1,
       make_resolution(4207, 3120, 4207, 3120, {8, 0, 0, 0}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4207, 3120, 4204}}, {"ratio", {6, 6, 13, 13}}},
       {kPrefix + "no input crop should be done. No output top or left crop is possible",
        kPrefix + "Invalid (not multiple of 2) input width: 4207",
        kPrefix + "Invalid (not multiple of 4) output width: 4207"}},
      {"output crop right and bottom: sizes and factor after it",
       // 2200 - 96 = 2104 and 1600 - 40 = 1560: J = 0.5, entry 18 (1/2) without a message (the
       // uncropped sizes would give 0.5228, between 1/2 and 7/13).
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(4208, 3120, 2200, 1600), {0, 0, 96, 40}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4208, 1560, 2104}}, {"ratio", {1, 1, 2, 2}}, {"norm", {1, 2, 0}}},
       {}},
      {"output crop: factor from the cropped sizes before their rounding",
       // 625 - 3 = 622 and 500 - 2 = 498: J = max(0.622, 0.6225) = 0.6225, between 3/5 and 5/8:
       // entry 25 with the crop message; then 622 -> 620 and 498 -> 496 (rounded first, J would
       // be 0.62).
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(1000, 800, 625, 500), {0, 0, 3, 2}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {1000, 496, 620}}, {"ratio", {5, 5, 8, 8}}, {"norm", {1, 4, 2}}},
       {kPrefix + "Invalid (not multiple of 4) output width: 622",
        kPrefix + "Invalid (not multiple of 4) output height: 498",
        kPrefix + "Output and input resolutions define an invalid scale factor: 0.622500. Scale + crop was done to "
                  "achieve expected output resolution."}},
      {"output crop left and top: logged, not applied",
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(4208, 3120, 4208, 3120), {8, 4, 0, 0}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4208, 3120, 4208}}, {"bypass", {0, 0, 1}}, {"ratio", {6, 6, 13, 13}}},
       {kPrefix + "no input crop should be done. No output top or left crop is possible"}},
      {"output crop top alone: logged",
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(4208, 3120, 4208, 3120), {0, 2, 0, 0}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4208, 3120, 4208}}},
       {kPrefix + "no input crop should be done. No output top or left crop is possible"}},
  };
}

}  // namespace inputscaler_test
