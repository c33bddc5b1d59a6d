// The defect pixel config units (prepareCU) and HDR weights (createHdrWeights) are kept per thread
// by the values they are made from: every kept result equals the one a fresh thread makes from the
// same values, also after the values change in place behind the same pointers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "rux/records/algo/defect_pixel.h"
#include "rux/utils/rux_dpc_utils.h"

namespace {

// More curves than a thread keeps, in turn and again, each changed in place behind the same
// pointers: every unit equals the one a fresh thread makes from the same curve.
TEST(DefectPixelUnitsKept, ConfigUnitsEqualUnitsMadeAfresh) {
  struct Unit {
    int32_t x[8], y[7], slope[7];
    bool operator==(const Unit& o) const {
      return std::memcmp(x, o.x, sizeof x) == 0 && std::memcmp(y, o.y, sizeof y) == 0 &&
             std::memcmp(slope, o.slope, sizeof slope) == 0;
    }
  };
  constexpr int kCurves = 80;
  std::vector<int32_t> xs(3 * kCurves);
  std::vector<int32_t> ys(3 * kCurves);
  for (int c = 0; c < kCurves; ++c) {
    xs[3 * c] = 64 + 8 * c;
    xs[3 * c + 1] = 900 + 16 * c;
    xs[3 * c + 2] = 3000 - 4 * c;
    ys[3 * c] = 20 + c;
    ys[3 * c + 1] = 200 + 3 * c;
    ys[3 * c + 2] = 900 - c;
  }
  const auto make = [&](int c) {
    Unit u{};
    rux_dpc_utils::dpc_utils::prepareCU(&xs[3 * c], &ys[3 * c], u.x, u.y, u.slope);
    return u;
  };
  const auto make_fresh = [&](int c) {
    Unit u{};
    std::thread([&] { u = make(c); }).join();
    return u;
  };
  for (int round = 0; round < 3; ++round) {
    for (int c = 0; c < kCurves; c += round + 1) {
      EXPECT_EQ(make(c), make_fresh(c)) << "curve " << c << " in round " << round;
    }
  }
  // The same curve made twice in a row, then changed in place: each knot and each level.
  for (int k = 0; k < 6; ++k) {
    const Unit before = make(5);
    EXPECT_EQ(make(5), before);
    int32_t& value = k < 3 ? xs[15 + k] : ys[15 + k - 3];
    value += 40;
    const Unit after = make(5);
    EXPECT_EQ(after, make_fresh(5)) << "value " << k;
    EXPECT_FALSE(after == before) << "value " << k;
  }
}

// HDR weights follow the gains they are made from, changed in place between calls and back; gains
// whose largest is 0 leave both tables as they were, also after weights were made.
TEST(DefectPixelUnitsKept, HdrWeightsEqualWeightsMadeAfresh) {
  struct Weights {
    int32_t factors[16], inverse[16];
    bool operator==(const Weights& o) const {
      return std::memcmp(factors, o.factors, sizeof factors) == 0 &&
             std::memcmp(inverse, o.inverse, sizeof inverse) == 0;
    }
  };
  rux::jeb_rux_algo_wb_gains_accurate_t gains{};
  const auto make = [&] {
    Weights w;
    std::memset(&w, 0x55, sizeof w);
    rux_dpc_utils::dpc_utils::createHdrWeights(&gains, w.factors, w.inverse);
    return w;
  };
  const auto make_fresh = [&] {
    Weights w;
    std::thread([&] { w = make(); }).join();
    return w;
  };
  struct Gains {
    float gr, r, gb, b;
  };
  const Gains sets[] = {{1.0f, 2.0f, 1.0f, 1.5f}, {1.0f, 2.5f, 1.0f, 1.5f}, {1.0f, 2.5f, 1.25f, 1.5f},
                        {1.0f, 2.0f, 1.0f, 1.5f}, {4.0f, 2.0f, 1.0f, 0.5f}, {1.0f, 2.0f, 1.0f, 1.5f}};
  for (const Gains& set : sets) {
    gains.gr = set.gr;
    gains.r = set.r;
    gains.gb = set.gb;
    gains.b = set.b;
    const Weights kept = make();
    EXPECT_EQ(kept, make_fresh()) << set.gr << " " << set.r << " " << set.gb << " " << set.b;
    EXPECT_EQ(make(), kept);
  }
  // Worked out by hand for the last set: largest gain 2, so r -> 256, gr and gb -> 128, b -> 192.
  const Weights last = make();
  EXPECT_EQ(last.factors[0], 128);
  EXPECT_EQ(last.factors[1], 256);
  EXPECT_EQ(last.factors[4], 192);
  EXPECT_EQ(last.factors[5], 128);
  EXPECT_EQ(last.inverse[1], 256);
  EXPECT_EQ(last.inverse[0], 512);
  EXPECT_EQ(last.inverse[4], 341);
  gains = {};
  Weights untouched;
  std::memset(&untouched, 0x55, sizeof untouched);
  EXPECT_EQ(make(), untouched);
}

}  // namespace
