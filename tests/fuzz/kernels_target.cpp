// The structured whole-run target: a frame read as a camera stack could send it (kernel_frame.h),
// run twice on one buffer.
#include <vector>

#include "fuzz/fuzz_session.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/kernel_frame.h"
#include "rux/rux.h"

namespace rux_fuzz {

int kernels(const uint8_t* data, std::size_t size) {
  Session& session = Session::get();
  if (session.handle() == nullptr) return 0;
  Reader in(data, size);
  Frame frame(in);
  jeb_isp_vmo_program_group* group = frame.build_group();
  jeb_binary_data* tunings = frame.build_blob();
  const jeb_rux_direct_results* results = frame.build_results();
  // The second frame may leave out the blob or the direct results: the handle then uses the
  // first frame's again.
  const uint8_t second = in.u8();
  const uint32_t bytes = jeb_rux_get_output_size(group);
  char* const buffer = session.start(bytes);
  std::vector<jeb_rux_kernel_status> statuses(group->kernel_count);
  for (int run = 0; run < 2; ++run) {
    const bool first = run == 0;
    jeb_binary_data output{buffer, bytes, {}};
    uint32_t count = 0;
    jeb_rux_run(session.handle(), first || (second & 1) ? tunings : nullptr, &output, group,
                first || (second & 2) ? results : nullptr, statuses.data(), &count);
    if (count > group->kernel_count) __builtin_trap();  // more statuses than entries: an overflow
  }
  session.finish();
  return 0;
}

}  // namespace rux_fuzz
