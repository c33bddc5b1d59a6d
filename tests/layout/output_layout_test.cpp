/*
 * Checks the generated output layout: each kernel's record size from the size table, reserving the
 * whole work buffer record after record, and reserving single records. Reserving advances a
 * caller's cursor by each record's size and points the kernel's output slot 24 bytes past that
 * record's header. Identifiers without a record get size 0 and reserve nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "rux/records/isp_records.h"
#include "rux/rux_frame.h"
#include "rux/rux_layout.h"
#include "rux/rux_output.h"
#include "rux/rux_structure.h"

namespace {

namespace id = rux::kernel_id;

// The structure is on the heap and the buffer starts zeroed; header_at reads the bytes at an
// offset as a record header.
struct Layout {
  std::unique_ptr<jeb_rux_structure> structure = std::make_unique<jeb_rux_structure>();
  std::vector<char> buffer;
  explicit Layout(std::size_t bytes) : buffer(bytes, 0) {}
  const jeb_rux_record_header& header_at(std::size_t offset) const {
    return *reinterpret_cast<const jeb_rux_record_header*>(buffer.data() + offset);
  }
};

TEST(OutputLayout, RecordSizesComeFromTheTable) {
  EXPECT_EQ(jeb_rux_init_compute_size_autogen(), static_cast<int32_t>(RUX_FULL_OUTPUT_SIZE));
  struct Case {
    jeb_rux_uuid uuid;
    int32_t size;
  };
  // The last four identifiers have no record, so their size is 0.
  const Case cases[] = {{id::call_info, 32},
                        {id::acm_1_1, 2232},
                        {id::gammastar_1, 3190600},
                        {id::vmo_lsc, 262208},
                        {id::lsc_1_1, 262384},
                        {id::gdc5, 1024152},
                        {id::io_buffer_36665, 448},
                        {id::io_buffer_1_1_7093, 456},
                        {id::xnr_dss, 1976},
                        {0, 0},
                        {1, 0},
                        {65535, 0},
                        {6209, 0}};
  for (const auto& c : cases) EXPECT_EQ(jeb_rux_init_compute_size_kernels_autogen(c.uuid), c.size) << c.uuid;
}

TEST(OutputLayout, ReservingEverythingFillsTheWorkBufferSize) {
  Layout l(RUX_FULL_OUTPUT_SIZE);
  char* cursor = l.buffer.data();
  // The cursor is passed so that it is advanced; after a full reservation it lies exactly
  // RUX_FULL_OUTPUT_SIZE bytes past the start.
  jeb_rux_init_reserve_memory_autogen(l.structure.get(), cursor);
  EXPECT_EQ(cursor - l.buffer.data(), static_cast<std::ptrdiff_t>(RUX_FULL_OUTPUT_SIZE));
  EXPECT_EQ(l.header_at(0).kernel_uuid, 13026u);
  EXPECT_EQ(l.header_at(0).record_size, 2232u);
  EXPECT_EQ(l.header_at(0).updated, 1);
  EXPECT_EQ(l.header_at(10298744).kernel_uuid, 42418u);  // xnr_dss last
  EXPECT_EQ(l.structure->isp_output_slots[0], l.buffer.data() + 24);
  EXPECT_EQ(l.structure->isp_output_slots[380], l.buffer.data() + 10298744 + 24);
  // Every slot points 24 bytes past a header carrying its own identifier.
  std::size_t offset = 0;
  // Records lie end to end, so each header's record_size gives the offset of the next one.
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
    ASSERT_EQ(l.structure->isp_output_slots[slot], l.buffer.data() + offset + 24) << slot;
    ASSERT_EQ(l.header_at(offset).kernel_uuid, rux::kernel_uuid_at(slot)) << slot;
    offset += l.header_at(offset).record_size;
  }
}

TEST(OutputLayout, ReservingOneRecordWritesOnlyItsHeaderFields) {
  Layout l(4096);
  // The 0xEE fill shows which header bytes a reservation writes and which it leaves alone.
  std::memset(l.buffer.data(), 0xEE, l.buffer.size());
  char* cursor = l.buffer.data();
  // An unknown identifier reserves nothing and leaves the cursor where it was.
  jeb_rux_init_reserve_memory_kernels_autogen(l.structure.get(), cursor, 65535);
  EXPECT_EQ(cursor, l.buffer.data());
  jeb_rux_init_reserve_memory_kernels_autogen(l.structure.get(), cursor, id::io_buffer_36665);  // io_buffer
  jeb_rux_init_reserve_memory_kernels_autogen(l.structure.get(), cursor, id::io_buffer_14288);  // io_buffer again
  EXPECT_EQ(cursor - l.buffer.data(), 2 * 448);
  const auto& h = l.header_at(0);
  EXPECT_EQ(h.kernel_uuid, 36665u);
  EXPECT_EQ(h.record_size, 448u);
  EXPECT_EQ(h.updated, 1);
  // Enable, elapsed and width keep the fill, so reservation writes only the identifier, the size
  // and the updated flag.
  EXPECT_EQ(h.enable, 0xEE);  // not the reservation's
  EXPECT_EQ(h.elapsed, 0xEEEEEEEEu);
  EXPECT_EQ(h.width, 0xEEEE);
  // Two identifiers of one record type get two records and two slots.
  EXPECT_EQ(l.structure->isp_output_slots[rux::kernel_slot(id::io_buffer_36665)], l.buffer.data() + 24);
  EXPECT_EQ(l.structure->isp_output_slots[rux::kernel_slot(id::io_buffer_14288)], l.buffer.data() + 448 + 24);
}

}  // namespace
