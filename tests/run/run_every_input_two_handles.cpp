// The two handles the every-input test compares, frame by frame, and the change of a batch of
// fields that it narrows down to the fields that make the frames differ.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run/run_every_input_fixture.h"
#include "rux/rux.h"
#include "rux/rux_output.h"
#include "support/realistic_frame.h"

namespace every_input_test {
namespace {

// Copies the bytes at `at` into a value of the field's own type with memcpy, so the field needs no
// alignment, then widens it to double. A kind outside the eight listed falls through to 0.
double read_value(const char* at, Kind kind) {
  switch (kind) {
#define RUX_TEST_READ(k, T)        \
  case k: {                        \
    T v;                           \
    std::memcpy(&v, at, sizeof v); \
    return static_cast<double>(v); \
  }
    RUX_TEST_READ(Kind::kI8, int8_t)
    RUX_TEST_READ(Kind::kU8, uint8_t)
    RUX_TEST_READ(Kind::kI16, int16_t)
    RUX_TEST_READ(Kind::kU16, uint16_t)
    RUX_TEST_READ(Kind::kI32, int32_t)
    RUX_TEST_READ(Kind::kU32, uint32_t)
    RUX_TEST_READ(Kind::kF32, float)
    RUX_TEST_READ(Kind::kF64, double)
#undef RUX_TEST_READ
  }
  return 0;
}

// Narrows `value` to the field's type with static_cast and copies it into place byte by byte, so
// integer kinds drop any fraction toward zero.
void write_value(char* at, Kind kind, double value) {
  switch (kind) {
#define RUX_TEST_WRITE(k, T)           \
  case k: {                            \
    const T v = static_cast<T>(value); \
    std::memcpy(at, &v, sizeof v);     \
    return;                            \
  }
    RUX_TEST_WRITE(Kind::kI8, int8_t)
    RUX_TEST_WRITE(Kind::kU8, uint8_t)
    RUX_TEST_WRITE(Kind::kI16, int16_t)
    RUX_TEST_WRITE(Kind::kU16, uint16_t)
    RUX_TEST_WRITE(Kind::kI32, int32_t)
    RUX_TEST_WRITE(Kind::kU32, uint32_t)
    RUX_TEST_WRITE(Kind::kF32, float)
    RUX_TEST_WRITE(Kind::kF64, double)
#undef RUX_TEST_WRITE
  }
}

// Every kind but the two floating ones counts as integral, so the steps in changed_value stay
// whole and move at least one.
bool integral(Kind kind) { return kind != Kind::kF32 && kind != Kind::kF64; }

// A value other than `now`. In a tuning record, inside [min, max]: a switch or a small enumeration steps to its next
// value; a wider range moves halfway to its far end, by at most half the value's size (and at
// least one for integers), so the frame stays a frame a camera could send.
double changed_value(const Site& site, double now) {
  if (!site.in_blob) {
    // Sizes and counts of the caller's arrays only shrink, so the library reads inside them.
    if (!integral(site.kind)) return now * 0.75 + 0.125;
    // A count above one loses about a quarter of itself, rounded down, but at least one: 10 gives
    // 10 - 2 = 8, and 3 gives 3 - 1 = 2.
    if (now > 1) return now - std::max(1.0, std::floor(now / 4));
    return now == 1 ? 0 : 1;
  }
  const double lo = site.min, hi = site.max;
  // A value outside its range goes to the nearer bound: with range 0..10, -3 becomes 0.
  if (!(now >= lo && now <= hi)) return now < lo ? lo : hi;
  // A small integer range steps up and wraps to its low end: with range 0..3, the value 3 becomes
  // 0.
  if (integral(site.kind) && hi - lo <= 4) return now + 1 <= hi ? now + 1 : lo;
  // With range 0..100 and value 30, the far end is 100 and the step is 35. The limit is max(8, 15)
  // = 15, so the field becomes 45.
  const double far = hi - now >= now - lo ? hi : lo;
  double step = (far - now) / 2;
  const double limit = std::max(integral(site.kind) ? 8.0 : 0.5, std::fabs(now) / 2);
  step = std::clamp(step, -limit, limit);
  // An integer step is truncated toward zero but kept at least one in its direction, so a step of
  // 0.4 becomes 1.
  if (integral(site.kind)) step = step < 0 ? std::min(-1.0, std::trunc(step)) : std::max(1.0, std::trunc(step));
  return now + step;
}

// The kernel whose record holds byte `at` of an output.
std::string record_at(const std::vector<uint8_t>& output, std::size_t at) {
  // Walks the output record by record, each one starting with a header whose record_size leads to
  // the next. A zero size stops the walk, since it would never advance; past the last record the
  // plain byte offset is named.
  std::size_t start = 0;
  while (start + sizeof(jeb_rux_record_header) <= output.size()) {
    jeb_rux_record_header header;
    std::memcpy(&header, output.data() + start, sizeof header);
    if (header.record_size == 0) break;
    // With records of 100 and 60 bytes, byte 130 falls in the second record, at byte 30.
    if (at < start + header.record_size) {
      return kernel_name(header.kernel_uuid) + "'s record, byte " + std::to_string(at - start);
    }
    start += header.record_size;
  }
  return "byte " + std::to_string(at);
}

// How the kept side differs from the fresh one; empty when it does not.
std::string difference(const Answer& kept, const Answer& fresh) {
  // Joins every difference into one line, in this order: result, status bytes, log lines, then
  // output bytes.
  std::ostringstream out;
  if (kept.result != fresh.result) out << "result " << kept.result << " against " << fresh.result << "; ";
  if (kept.statuses != fresh.statuses) out << "statuses differ; ";
  if (kept.log != fresh.log) {
    out << "log lines differ (" << kept.log.size() << " against " << fresh.log.size() << ")";
    for (std::size_t i = 0; i < std::max(kept.log.size(), fresh.log.size()); ++i) {
      const std::string a = i < kept.log.size() ? kept.log[i] : "<none>";
      const std::string b = i < fresh.log.size() ? fresh.log[i] : "<none>";
      if (a != b) {
        out << ": \"" << a << "\" against \"" << b << "\"";
        break;
      }
    }
    out << "; ";
  }
  // Bytes are compared only when both outputs have the same size, so std::mismatch never reads
  // past the end of fresh.output.
  if (kept.output.size() != fresh.output.size()) {
    out << "output of " << kept.output.size() << " bytes against " << fresh.output.size() << "; ";
  } else {
    const auto at = std::mismatch(kept.output.begin(), kept.output.end(), fresh.output.begin());
    if (at.first != kept.output.end()) {
      out << "output differs first in "
          << record_at(fresh.output, static_cast<std::size_t>(at.first - kept.output.begin()));
    }
  }
  return out.str();
}

}  // namespace

// The kept side works on the frame's own tuning blob. The fresh side gets a copy held in 8-byte
// words, rounded up (13 bytes take 2 words). Both output buffers are zeroed whole words of the
// frame's output size.
TwoHandles::TwoHandles(RealisticFrame& frame)
    : frame_(frame),
      blob_(static_cast<char*>(frame.tunings()->data)),
      blob_size_(frame.tunings()->size),
      fresh_blob_((blob_size_ + 7) / 8),
      kept_buffer_((frame.output_size() + 7) / 8, 0),
      fresh_buffer_(kept_buffer_.size(), 0) {
  // The copy is taken before either handle runs, so both sides start from the same tuning bytes.
  std::memcpy(fresh_blob_.data(), blob_, blob_size_);
  kept_ = jeb_rux_init();
  fresh_ = jeb_rux_init();
}

TwoHandles::~TwoHandles() {
  jeb_rux_deinit(kept_);
  jeb_rux_deinit(fresh_);
}

// The kept handle runs on the calling thread into the buffer it wrote last time. The fresh handle
// runs on a new thread on each call, and that thread is joined before the two answers are
// compared.
std::string TwoHandles::frame() {
  const Answer kept = run(kept_, frame_.tunings(), kept_buffer_);
  Answer fresh;
  // The fresh run reads the copy of the blob under the same size; the trailing {} zeroes the
  // remaining members.
  jeb_binary_data fresh_tunings{fresh_blob_.data(), static_cast<uint32_t>(blob_size_), {}};
  std::thread([&] { fresh = run(fresh_, &fresh_tunings, fresh_buffer_); }).join();
  return difference(kept, fresh);
}

// A blob field is written to both copies at the same offset, so the two sides see the same tuning.
// Any other field is written once at its address, which both runs read through the frame.
void TwoHandles::write(const Site& site, double value) {
  if (site.in_blob) {
    write_value(blob_ + site.offset, site.kind, value);
    write_value(reinterpret_cast<char*>(fresh_blob_.data()) + site.offset, site.kind, value);
  } else {
    write_value(site.address, site.kind, value);
  }
}

// Reads from the kept blob, which equals the copy because write updates both.
double TwoHandles::read(const Site& site) const {
  return read_value(site.in_blob ? blob_ + site.offset : site.address, site.kind);
}

// The status array has one slot more than the frame's kernels. The reported count is clamped to
// that array before copying, and the statuses are kept as raw bytes, so they compare byte for
// byte. The output is cut to the smaller of the reported size and the buffer's bytes.
Answer TwoHandles::run(jeb_rux_handle* handle, const jeb_binary_data* tunings, std::vector<uint64_t>& buffer) {
  Answer answer;
  std::vector<jeb_rux_kernel_status> statuses(frame_.kernel_count() + 1);
  uint32_t count = 0;
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size() * 8), {}};
  // Cleared before each run, so answer.log holds only this run's lines.
  log_.clear();
  answer.result = jeb_rux_run(handle, tunings, &output, frame_.group(), frame_.results(), statuses.data(), &count);
  answer.log = log_.texts();
  count = std::min<uint32_t>(count, static_cast<uint32_t>(statuses.size()));
  answer.statuses.resize(count * sizeof(jeb_rux_kernel_status));
  if (count > 0) std::memcpy(answer.statuses.data(), statuses.data(), answer.statuses.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.data());
  answer.output.assign(bytes, bytes + std::min<std::size_t>(output.size, buffer.size() * 8));
  return answer;
}

// Reads each field and writes its changed value, runs one frame with all of them changed, then
// restores kBackPerFrame fields at a time with a frame after each group. The first difference
// found wins. Every field is restored, even after a difference, so the next batch starts from the
// original values.
std::string change(TwoHandles& both, const std::vector<const Site*>& batch) {
  std::vector<double> before;
  for (const Site* site : batch) {
    before.push_back(both.read(*site));
    both.write(*site, changed_value(*site, before.back()));
  }
  std::string found = both.frame();
  if (!found.empty()) found = "changed: " + found;
  for (std::size_t first = 0; first < batch.size(); first += kBackPerFrame) {
    const std::size_t end = std::min(batch.size(), first + kBackPerFrame);
    for (std::size_t i = first; i < end; ++i) both.write(*batch[i], before[i]);
    const std::string back = both.frame();
    if (found.empty() && !back.empty()) found = "changed back: " + back;
  }
  return found;
}

// Halves the batch until one field is left; with an odd count the first half is smaller (5 splits
// into 2 and 3). Each half is changed again on its own.
void narrow(TwoHandles& both, const std::vector<const Site*>& batch, const std::string& found,
            std::vector<std::string>& failures) {
  if (batch.size() == 1) {
    failures.push_back(batch[0]->name + " is missed: " + found);
    return;
  }
  const std::vector<const Site*> first(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2));
  const std::vector<const Site*> second(batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2), batch.end());
  // Counts the failures already known, so the check after the loop can tell whether either half
  // found a failure.
  const std::size_t known = failures.size();
  for (const auto* half : {&first, &second}) {
    const std::string difference = change(both, *half);
    if (!difference.empty()) narrow(both, *half, difference, failures);
  }
  // When neither half differs on its own, the fields differ only together, and the whole batch is
  // reported as one failure.
  if (failures.size() == known) {
    std::string names;
    for (const Site* site : batch) names += (names.empty() ? "" : ", ") + site->name;
    failures.push_back("together " + names + ": " + found);
  }
}

}  // namespace every_input_test
