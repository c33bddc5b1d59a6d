/*
 * Implements the three holders. The input holder allocates a zeroed, initialised default record
 * for each tuning row at construction. Each frame it points rows at the first matching record of a
 * tuning blob and tracks whether each direct-result pointer moved since the previous call. The
 * output holder lays kernel records end to end in group order and resolves a kernel's record
 * inside the caller's public buffer. The registry maps the current group's entries to layout slots
 * and runs each callback pair, executing only when the change test agrees or when forced.
 */
#include "callbacks/rux_holders.h"

#include <cstdlib>
#include <cstring>

#include "layout/kernel_records.h"
#include "layout/kernel_slots.h"
#include "run/blob_reader.h"
#include "rux/rux_frame.h"
#include "rux/rux_output.h"

// ---- input holder --------------------------------------------------------------------------

void RuxInputData::FreeRecord::operator()(void* record) const { std::free(record); }

namespace {

// Row of a tuning record type, or -1 for an identifier of no type.
int algo_row(rux::jeb_rux_algo_uuid uuid) {
  // Expanded from the algo record table, with one case per record type mapping its identifier to
  // its row; any other identifier falls through to -1.
  switch (uuid) {
#define RUX_ALGO_ROW_CASE(name, id, size) \
  case rux::jeb_rux_algo_uuid_##name:     \
    return rux::jeb_rux_algo_row_##name;
    RUX_ALGO_RECORD_TABLE(RUX_ALGO_ROW_CASE)
#undef RUX_ALGO_ROW_CASE
  }
  return -1;
}

}  // namespace

RuxInputData::RuxInputData(const jeb_isp_vmo_program_group* group) {
  // Only kernels the group names get defaults, and a row shared by several kernels is allocated
  // once.
  for_each_run_kernel(group, [&](const jeb_isp_vmo_run_kernels& run_kernel) {
    const int slot = rux::kernel_slot(run_kernel.kernel_uuid);
    if (slot < 0) return;
    const rux::KernelRecordList records = rux::kernel_records_at(slot);
    for (uint32_t i = 0; i < records.count; ++i) {
      const rux::jeb_rux_algo_uuid uuid = records.ids[i];
      const int row = algo_row(uuid);
      if (row < 0 || defaults_[row] != nullptr) continue;
      const std::size_t size = rux::getAlgoStructSize(uuid);
      // calloc zeroes the record before initAlgoStruct fills it, and an allocation failure throws
      // rather than leaving a null default.
      void* copy = std::calloc(1, size);
      if (copy == nullptr) throw std::bad_alloc();
      rux::initAlgoStruct(uuid, copy);
      defaults_[row].reset(copy);
    }
  });
}

RuxInputData::~RuxInputData() = default;

jeb_err RuxInputData::setTunings(const jeb_binary_data* tunings) {
  if (tunings == nullptr || tunings->data == nullptr || tunings->size == 0) return JEB_ERR_ARGUMENT;
  // Clearing first means a type missing from the new blob falls back to its default instead of
  // keeping an earlier blob's record.
  clearTunings();
  // Same framing and stop rules as the structure's mapping; here the first record of an
  // identifier stays.
  rux::walk_blob(tunings, [this](int identifier, int length, char* payload) {
    const int row = algo_row(static_cast<rux::jeb_rux_algo_uuid>(static_cast<uint32_t>(identifier)));
    if (row >= 0) offerTuning(row, payload, static_cast<uint32_t>(length));
  });
  return JEB_ERR_NONE;
}

jeb_err RuxInputData::setDirectResults(const jeb_rux_direct_results* results) {
  if (results == nullptr) return JEB_ERR_ARGUMENT;
  const void* pointers[jeb_rux_direct_results_count];
  static_assert(sizeof pointers == sizeof *results, "22 direct-result pointers");
  // The direct-results struct is read as an array of pointers, one per identifier in declaration
  // order.
  std::memcpy(pointers, results, sizeof pointers);
  for (int i = 0; i < jeb_rux_direct_results_count; ++i) {
    DirectResultInfo& held = direct_results_[i];
    // Changed means the pointer differs from the previous call. Held pointers start null, so the
    // first call marks every non-null pointer as changed.
    if (held.pointer == pointers[i]) {
      held.changed = 0;
    } else {
      held.pointer = pointers[i];
      held.changed = 1;
    }
  }
  return JEB_ERR_NONE;
}

jeb_err RuxInputData::getTuning(rux::jeb_rux_algo_uuid uuid, const void*& out) const {
  const int row = algo_row(uuid);
  if (row < 0) return JEB_ERR_ARGUMENT;
  const RuxInputDataInfo& tuning = tunings_[row];
  // A record shorter than its type is never read as that type.
  if (tuning.set && tuning.payload_length >= rux::getAlgoStructSize(uuid)) {
    out = tuning.payload;
    return JEB_ERR_NONE;
  }
  // Otherwise the default is used; a row that no kernel of the group takes has none and gives
  // JEB_ERR_ARGUMENT.
  if (defaults_[row] != nullptr) {
    out = defaults_[row].get();
    return JEB_ERR_NONE;
  }
  return JEB_ERR_ARGUMENT;
}

jeb_err RuxInputData::getDirectResult(jeb_rux_direct_results_uuid uuid, const void*& out) const {
  const int i = static_cast<int>(uuid);
  if (i < 0 || i >= jeb_rux_direct_results_count) return JEB_ERR_ARGUMENT;
  // A held null pointer is still returned with success.
  out = direct_results_[i].pointer;
  return JEB_ERR_NONE;
}

uint8_t RuxInputData::directResultChanged(jeb_rux_direct_results_uuid uuid) const {
  const int i = static_cast<int>(uuid);
  if (i < 0 || i >= jeb_rux_direct_results_count) return 0;
  return direct_results_[i].changed;
}

// ---- output holder -------------------------------------------------------------------------

RuxOutputData::RuxOutputData(const jeb_isp_vmo_program_group* group) {
  // Offsets accumulate each kernel's record size in group order; for sizes 100 and 60 the offsets
  // are 0 and 100. emplace keeps the first offset of a repeated identifier, while the running
  // offset still grows past the repeat.
  uint32_t offset = 0;
  for_each_run_kernel(group, [&](const jeb_isp_vmo_run_kernels& run_kernel) {
    offsets_.emplace(run_kernel.kernel_uuid, offset);
    offset += static_cast<uint32_t>(jeb_rux_init_compute_size_kernels_autogen(run_kernel.kernel_uuid));
  });
}

jeb_err RuxOutputData::setPublicOutput(jeb_binary_data* output) {
  if (output == nullptr || output->data == nullptr || output->size == 0) return JEB_ERR_ARGUMENT;
  // Only the descriptor is copied, so the buffer stays the caller's.
  public_output_ = *output;
  return JEB_ERR_NONE;
}

jeb_err RuxOutputData::getKernelPublicOutput(jeb_rux_uuid uuid, void*& out) const {
  const auto offset = offsets_.find(uuid);
  if (offset == offsets_.end() || public_output_.data == nullptr || public_output_.size == 0) return JEB_ERR_ARGUMENT;
  // Summed in 64 bits so offset plus size cannot wrap. Offset 100 with size 60 needs a buffer of
  // at least 160 bytes, and the returned pointer then skips the record header.
  const uint64_t end =
      uint64_t{offset->second} + static_cast<uint32_t>(jeb_rux_init_compute_size_kernels_autogen(uuid));
  if (public_output_.size < end) return JEB_ERR_ARGUMENT;
  out = static_cast<char*>(public_output_.data) + offset->second + sizeof(jeb_rux_record_header);
  return JEB_ERR_NONE;
}

// ---- kernel registry -----------------------------------------------------------------------

jeb_err RuxKernelRegistry::setKernels(const jeb_isp_vmo_program_group* group) {
  if (group == nullptr) return JEB_ERR_ARGUMENT;
  // Clearing first drops the previous group's entries, so a kernel absent from this group is not
  // found.
  clearKernels();
  for_each_run_kernel(group, [this](const jeb_isp_vmo_run_kernels& run_kernel) {
    const int slot = rux::kernel_slot(run_kernel.kernel_uuid);
    if (slot >= 0) offerKernel(slot, &run_kernel);
  });
  return JEB_ERR_NONE;
}

void RuxKernelRegistry::clearKernels() {
  for (const jeb_isp_vmo_run_kernels*& run_kernel : kernels_) run_kernel = nullptr;
}

const jeb_isp_vmo_run_kernels* RuxKernelRegistry::getRunKernelData(jeb_rux_uuid uuid) const {
  const int slot = rux::kernel_slot(uuid);
  return slot < 0 ? nullptr : kernels_[slot];
}

void RuxKernelRegistry::executeAllKernels() {
  // Callbacks run in registration order. A kernel absent from this frame's group is skipped, and
  // the execute status is discarded.
  for (const Callback& callback : callbacks_) {
    const jeb_isp_vmo_run_kernels* run_kernel = getRunKernelData(callback.uuid);
    if (run_kernel != nullptr && callback.isChanged(run_kernel)) callback.execute(run_kernel);
  }
}

jeb_err RuxKernelRegistry::executeKernel(jeb_rux_uuid uuid, bool force) {
  // Stays JEB_ERR_ARGUMENT when no callback of the identifier executed; with several callbacks,
  // the last executed status is returned.
  jeb_err result = JEB_ERR_ARGUMENT;
  for (const Callback& callback : callbacks_) {
    if (callback.uuid != uuid) continue;
    const jeb_isp_vmo_run_kernels* run_kernel = getRunKernelData(uuid);
    if (run_kernel == nullptr) continue;
    if (force || callback.isChanged(run_kernel)) result = callback.execute(run_kernel);
  }
  return result;
}

void RuxKernelRegistry::registerCallback(std::function<bool(const jeb_isp_vmo_run_kernels*)> isChanged,
                                         std::function<jeb_err(const jeb_isp_vmo_run_kernels*)> execute,
                                         jeb_rux_uuid uuid) {
  callbacks_.push_back(Callback{std::move(isChanged), std::move(execute), uuid});
}

void RuxKernelRegistry::registerObject(RuxObject* object) {
  std::unique_ptr<RuxObject> owned(object);  // owned even if storing it throws
  objects_.push_back(std::move(owned));
  // initialize runs after the object is owned, so the registry frees the object even if
  // registration throws.
  object->initialize(*this);
}
