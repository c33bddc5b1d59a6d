// The buffer terminals leave a record in place when it holds what the same terminal wrote from the
// same inputs in the handle's previous run, and the defect pixel kernels make their records from
// config units kept per thread by the curves they come from. Neither may outlive its inputs: after
// each change made between frames (in place behind the same pointers, in the tuning blob, or in the
// entry itself), a frame run into the same buffer gives the same bytes as the same frame run on a
// fresh thread, which keeps nothing of earlier writes, into the buffer as it was, and logs the same
// lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kernel_class/identifier_uses_record.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/isp/buffers.h"
#include "rux/utils/rux_dpc_utils.h"
#include "support/in_place_changes.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::RealisticFrame;

// The entries of the frame's group whose kernel writes `Record`, in group order.
template <typename Record>
std::vector<jeb_isp_vmo_run_kernels*> entries_of(RealisticFrame& frame) {
  std::vector<jeb_isp_vmo_run_kernels*> found;
  jeb_isp_vmo_program_group* group = frame.group();
  for (uint32_t i = 0; i < group->kernel_count; ++i) {
    jeb_isp_vmo_run_kernels* entry = &group->run_kernels[i];
    if (rux::identifier_uses_record<Record>(entry->kernel_uuid)) found.push_back(entry);
  }
  return found;
}

// Byte `at` of the system-API record (after the block's 4-byte header) of an entry.
uint8_t& api_byte(jeb_isp_vmo_run_kernels* entry, std::size_t at) {
  return static_cast<uint8_t*>(entry->system_api.data)[4 + at];
}

TEST(RunTerminalAndDefectPixelInPlace, EveryChangeReachesATerminalOrDefectRecordLeftInPlace) {
  RealisticFrame frame;
  const std::vector<jeb_isp_vmo_run_kernels*> terminals = entries_of<jeb_rux_isp_io_buffer_t>(frame);
  const std::vector<jeb_isp_vmo_run_kernels*> terminals_1_1 = entries_of<jeb_rux_isp_io_buffer_1_1_t>(frame);
  ASSERT_GE(terminals.size(), 3u);
  ASSERT_GE(terminals_1_1.size(), 2u);
  jeb_isp_vmo_run_kernels* const first = terminals.front();
  jeb_isp_vmo_run_kernels* const middle = terminals[terminals.size() / 2];
  jeb_isp_vmo_run_kernels* const last = terminals.back();
  jeb_isp_vmo_run_kernels* const first_1_1 = terminals_1_1.front();
  jeb_isp_vmo_run_kernels* const last_1_1 = terminals_1_1.back();
  // Every entry reads the one frame size the realistic frame gives them all.
  jeb_isp_vmo_resolution_info* const sizes = first->resolution_info;
  ASSERT_NE(sizes, nullptr);
  jeb_isp_vmo_resolution_info other_sizes = *sizes;
  other_sizes.input_width = 1920;

  auto* dpc_1_1 = frame.tuning<rux::jeb_rux_algo_dpc_1_1_t>();
  auto* dpc_1_3 = frame.tuning<rux::jeb_rux_algo_dpc_1_3_t>();
  auto* dpc_2_0 = frame.tuning<rux::jeb_rux_algo_dpc_2_0_t>();
  ASSERT_NE(dpc_1_1, nullptr);
  ASSERT_NE(dpc_1_3, nullptr);
  ASSERT_NE(dpc_2_0, nullptr);
  auto* gains = frame.tuning<rux::jeb_rux_algo_wb_gains_accurate_t>();
  ASSERT_NE(gains, nullptr);

  const auto run_into = [&](jeb_rux_handle* handle, std::vector<char>& buffer) {
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
  };
  const std::vector<rux_test::InPlaceChange> changes = {
      {"nothing", [](std::vector<char>&) {}},
      // io_buffer record: aligner_data_size at 0, input_luma_signed at 25 (read, not copied),
      // plane_stride[1] at 92, stride_ratio at 130, zlr_transaction_enable at 139 (the last byte).
      {"the first byte of the first terminal's settings", [&](std::vector<char>&) { api_byte(first, 0) = 16; }},
      {"a signedness flag of a middle terminal", [&](std::vector<char>&) { api_byte(middle, 25) = 1; }},
      {"the flag back", [&](std::vector<char>&) { api_byte(middle, 25) = 0; }},
      {"a plane stride byte of the last terminal", [&](std::vector<char>&) { api_byte(last, 93) = 7; }},
      {"the stride ratio of every terminal",
       [&](std::vector<char>&) {
         for (jeb_isp_vmo_run_kernels* entry : terminals) api_byte(entry, 130) = 2;
       }},
      {"the last byte of the last terminal's settings", [&](std::vector<char>&) { api_byte(last, 139) = 1; }},
      // io_buffer_1_1 record: chroma_non_duplication_location at 15, input_luma_signed at 27.
      {"a byte only the newer terminals have", [&](std::vector<char>&) { api_byte(first_1_1, 15) = 1; }},
      {"a signedness flag of the last newer terminal", [&](std::vector<char>&) { api_byte(last_1_1, 27) = 1; }},
      {"the input bit depth of a terminal", [&](std::vector<char>&) { middle->input_bpp = 12; }},
      {"the output bit depth of a newer terminal", [&](std::vector<char>&) { first_1_1->output_bpp = 8; }},
      {"the bit depths back",
       [&](std::vector<char>&) {
         middle->input_bpp = 10;
         first_1_1->output_bpp = 10;
       }},
      {"an unusable bit depth (the terminal fails)", [&](std::vector<char>&) { first->input_bpp = 40; }},
      {"the usable bit depth back", [&](std::vector<char>&) { first->input_bpp = 10; }},
      {"the frame height in place", [&](std::vector<char>&) { sizes->input_height = 3000; }},
      {"the crop in place",
       [&](std::vector<char>&) {
         sizes->input_crop.left = 8;
         sizes->input_crop.top = 4;
       }},
      {"other frame sizes behind a new pointer", [&](std::vector<char>&) { middle->resolution_info = &other_sizes; }},
      {"the sizes behind that pointer", [&](std::vector<char>&) { other_sizes.output_width = 1280; }},
      {"no resolution info: the history gives the sizes",
       [&](std::vector<char>&) {
         middle->resolution_info = nullptr;
         first_1_1->resolution_info = nullptr;
       }},
      {"the history in place", [&](std::vector<char>&) { sizes->output_height = 2000; }},
      {"the resolution info back",
       [&](std::vector<char>&) {
         middle->resolution_info = sizes;
         first_1_1->resolution_info = sizes;
       }},
      {"a terminal without settings (it fails)",
       [&](std::vector<char>&) {
         last->system_api.data = nullptr;
         last->system_api.size = 0;
       }},
      {"a buffer holding no earlier frame, a terminal changed",
       [&](std::vector<char>& buffer) {
         std::memset(buffer.data(), 0, 4);
         api_byte(first, 0) = 32;
       }},
      {"the first terminal back", [&](std::vector<char>&) { api_byte(first, 0) = 0; }},
      {"a buffer cleared, no input changed",
       [&](std::vector<char>& buffer) { std::fill(buffer.begin(), buffer.end(), char{0}); }},
      // The record then holds a frame this thread did not write: the terminal's last write here
      // is two runs old.
      {"a frame with another first terminal run on another thread, then the first terminal back",
       [&](std::vector<char>& buffer, jeb_rux_handle* handle) {
         api_byte(first, 0) = 48;
         api_byte(first_1_1, 0) = 48;
         std::thread([&] { run_into(handle, buffer); }).join();
         api_byte(first, 0) = 0;
         api_byte(first_1_1, 0) = 0;
       }},
      {"a detection curve knot of dpc_1_1", [&](std::vector<char>&) { dpc_1_1->configunithotdistvsneighb_x[1] += 96; }},
      {"a detection curve level of dpc_1_3",
       [&](std::vector<char>&) { dpc_1_3->configunitcolddistvsmedian_y[2] += 5; }},
      {"a detection curve of dpc_2_0 set to dpc_1_1's",
       [&](std::vector<char>&) {
         std::memcpy(dpc_2_0->configunithotdistvsmedian_x, dpc_1_1->configunithotdistvsneighb_x,
                     sizeof(dpc_2_0->configunithotdistvsmedian_x));
       }},
      {"the red gain", [&](std::vector<char>&) { gains->r = 2.25f; }},
      {"every gain, the largest now green",
       [&](std::vector<char>&) {
         gains->gr = 3.0f;
         gains->gb = 2.875f;
         gains->b = 0.125f;
       }},
      {"unsorted knots of dpc_1_1",
       [&](std::vector<char>&) {
         std::swap(dpc_1_1->configunithotdistvsneighb_x[0], dpc_1_1->configunithotdistvsneighb_x[2]);
       }},
      {"the knots sorted back",
       [&](std::vector<char>&) {
         std::swap(dpc_1_1->configunithotdistvsneighb_x[0], dpc_1_1->configunithotdistvsneighb_x[2]);
       }},
  };

  rux_test::expect_every_change_reaches_the_output(frame, changes);
}

}  // namespace
