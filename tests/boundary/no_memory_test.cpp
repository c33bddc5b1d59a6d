// Exported functions that can reach an allocation, called on a thread where every allocation
// fails: no exception leaves any of them. The noise-model helpers, which have no failure result,
// do without the memory and give the same results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

#include "failing_allocation.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/shading.h"
#include "rux/utils/bnlm_noise_model.h"

namespace {

using rux_test::FailingAllocation;

// A log sink that keeps what it is given in storage of its own: a thread without memory logs too.
class FixedLog {
 public:
  FixedLog() { previous_ = rux::platform::set_log_sink(&FixedLog::sink, this, &previous_context_); }
  ~FixedLog() { rux::platform::set_log_sink(previous_, previous_context_); }
  FixedLog(const FixedLog&) = delete;
  FixedLog& operator=(const FixedLog&) = delete;

  void clear() { count_ = 0; }
  int count() const { return count_; }
  bool has(const char* text) const {
    for (int i = 0; i < std::min(count_, kLines); ++i) {
      if (std::strcmp(lines_[i], text) == 0) return true;
    }
    return false;
  }

 private:
  static constexpr int kLines = 64;
  static void sink(int /*level*/, const char* text, void* context) {
    auto* log = static_cast<FixedLog*>(context);
    if (log->count_ < kLines) {
      std::strncpy(log->lines_[log->count_], text, sizeof log->lines_[0] - 1);
      log->lines_[log->count_][sizeof log->lines_[0] - 1] = '\0';
    }
    ++log->count_;
  }

  char lines_[kLines][256] = {};
  int count_ = 0;
  rux::platform::LogSink previous_ = nullptr;
  void* previous_context_ = nullptr;
};

// Runs `call` on a new thread, every allocation of that thread failing (or, with nth, the n-th
// only; 0 none); true when an exception left it.
template <typename Call>
bool escapes_on_a_new_thread(Call call, int64_t nth = FailingAllocation::kEvery) {
  bool escaped = false;
  std::thread([&] {
    FailingAllocation failing(nth);
    try {
      call();
    } catch (...) {
      escaped = true;
    }
  }).join();
  return escaped;
}

// The same on a thread that has its memory (and makes its tables and work areas).
template <typename Call>
bool escapes_on_a_thread_with_memory(Call call) {
  return escapes_on_a_new_thread(call, 0);
}

// ---- the noise-model helpers ----------------------------------------------------------------------

// A shading table of width x height cells rising from 1 at the centre to about 1.5 in the
// corners, a little differently per channel.
std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading_table(int width, int height) {
  auto table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(table.get());
  table->width = width;
  table->height = height;
  float* channels[4] = {table->channel_gr, table->channel_r, table->channel_b, table->channel_gb};
  for (int ch = 0; ch < 4; ++ch) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f;
        const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f;
        channels[ch][y * width + x] = 1.0f + (1.0f + 0.1f * static_cast<float>(ch)) * (dx * dx + dy * dy);
      }
    }
  }
  return table;
}

struct Polynomials {
  double c[4][5];
  bool operator==(const Polynomials& other) const { return std::memcmp(c, other.c, sizeof c) == 0; }
};

Polynomials fitted(const rux::jeb_rux_algo_shading_table_t& table) {
  Polynomials p;
  std::memset(&p, 0, sizeof p);
  get_lsc_polynomial(4096, 3072, table, p.c[0], p.c[1], p.c[2], p.c[3]);
  return p;
}

TEST(BoundaryNoMemory, TheShadingFitDoesWithoutItsBuffers) {
  FixedLog log;
  const auto small = shading_table(16, 12);
  const auto large = shading_table(32, 24);
  Polynomials clean_small{};
  Polynomials clean_large{};
  int64_t allocations = 0;
  ASSERT_FALSE(escapes_on_a_new_thread(
      [&] {
        FailingAllocation counting(0);
        clean_small = fitted(*small);
        clean_large = fitted(*large);
        allocations = counting.counted();
      },
      0));
  ASSERT_NE(clean_small.c[0][2], 0.0);
  ASSERT_FALSE(clean_small == clean_large);
  // No buffers at all.
  Polynomials failed_small{};
  EXPECT_FALSE(escapes_on_a_new_thread([&] { failed_small = fitted(*small); }));
  EXPECT_TRUE(failed_small == clean_small);
  // Each allocation of the two calls failing in turn (the buffers, their growth for the larger
  // grid, the copy that tells a table seen before).
  ASSERT_GE(allocations, 3);
  for (int64_t nth = 1; nth <= allocations; ++nth) {
    Polynomials got_small{};
    Polynomials got_large{};
    EXPECT_FALSE(escapes_on_a_new_thread(
        [&] {
          got_small = fitted(*small);
          got_large = fitted(*large);
        },
        nth))
        << "allocation " << nth;
    EXPECT_TRUE(got_small == clean_small) << "allocation " << nth;
    EXPECT_TRUE(got_large == clean_large) << "allocation " << nth;
  }
}

// A config unit of six knots fitted to 1024 samples of a curve that needs a tolerance search.
struct Unit {
  int32_t x[6], y[5], slope[5];
  bool operator==(const Unit& other) const {
    return std::memcmp(x, other.x, sizeof x) == 0 && std::memcmp(y, other.y, sizeof y) == 0 &&
           std::memcmp(slope, other.slope, sizeof slope) == 0;
  }
};

Unit unit_of_curve() {
  double v[1024];
  for (int i = 0; i < 1024; ++i) v[i] = 900.0 * std::sqrt(static_cast<double>(i) / 1023.0) + 40.0 * std::sin(i / 50.0);
  Unit u;
  std::memset(&u, 0, sizeof u);
  FitFunc2CFU(v, 1024, 64, 6, u.x, u.y, u.slope, 8, 10);
  return u;
}

TEST(BoundaryNoMemory, TheUnitFitDoesWithoutItsLineErrors) {
  Unit clean{};
  ASSERT_FALSE(escapes_on_a_thread_with_memory([&] { clean = unit_of_curve(); }));
  ASSERT_GT(clean.x[1], 0);
  Unit failed{};
  EXPECT_FALSE(escapes_on_a_new_thread([&] { failed = unit_of_curve(); }));
  EXPECT_TRUE(failed == clean);
}

}  // namespace
