// The kernel-to-record lists, one per layout slot, each read from the kernel's compute function
// declaration. Identifiers that share a kernel share its list.
#include "layout/kernel_records.h"

#include "layout/kernel_slots.h"
#include "rux/kernel_class/kernel_signature.h"
#include "rux/kernels/color_kernels.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/kernels/io_kernels.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/rux_kernel_table.h"
#include "utils/exported_call.h"

namespace {

#define RUX_RECORDS_ROW(slot, uuid, name, kernel)                     \
  rux::KernelRecordList{RUX_KERNEL_SIGNATURE(kernel)::records.data(), \
                        static_cast<uint32_t>(RUX_KERNEL_SIGNATURE(kernel)::kRecordCount)},
constexpr rux::KernelRecordList kLists[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_RECORDS_ROW)};
#undef RUX_RECORDS_ROW

}  // namespace

rux::KernelRecordList rux::kernel_records_at(int slot) { return kLists[slot]; }

jeb_err ispIdToAlgoStructs(jeb_rux_uuid kernel, std::vector<rux::jeb_rux_algo_uuid>& records) {
  const int slot = rux::kernel_slot(kernel);
  if (slot < 0) return JEB_ERR_ARGUMENT;
  const rux::KernelRecordList list = kLists[slot];
  // A vector that must grow takes new storage before it lets go of the old: without memory for it
  // the vector stays as it was.
  return rux::failure_on_exception(JEB_ERR_RESOURCE, [&] {
    records.assign(list.ids, list.ids + list.count);
    return JEB_ERR_NONE;
  });
}
