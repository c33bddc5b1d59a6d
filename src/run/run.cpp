// The per-frame run: lays out the program group's records, reuses last frame's records where the
// call-rate throttle and the skip rules allow, computes every kernel (a few directly, the kernels
// that read the merged-exposure record after the loop) and reports failed kernels.
#include <cstring>
#include <exception>

#include "dispatch/dispatch.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "platform/platform.h"
#include "run/buffer_writers.h"
#include "run/input_subset.h"
#include "run/last_write.h"
#include "run/record_mapping.h"
#include "run/rux_handle.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/compression_stream.h"
#include "rux/rux.h"
#include "utils/content_memo.h"

namespace {

namespace id = rux::kernel_id;

constexpr uint32_t kCallInfoBytes = 32;

// Kernels that read the merged-exposure record run after the loop, in this order.
constexpr jeb_rux_uuid kDeferred[] = {id::linearization2_0, id::linearization2_0_b, id::linearization2_0_c,
                                      id::gltm_1_0,         id::glim_1_0,           id::bnlm_3_0,
                                      id::bnlm_3_1,         id::bnlm_3_2,           id::xnr_5_1,
                                      id::xnr_5_2,          id::b2i_sie_1_0,        id::b2i_sie_1_1,
                                      id::vmo_ccm};
constexpr int kDeferredCount = sizeof kDeferred / sizeof kDeferred[0];

// What the run does with an entry beyond computing it, by layout slot (one identifier a slot).
enum class Role : uint8_t {
  kPlain,
  kShading,        // vmo_lsc, lsc_1_1: kept while the shading results are not updated
  kMorph,          // gdc3, gdc3_1, gdc3_1_1, gdc4_2: kept while the morph table is not updated
  kGdc5,           // kept on its own rule
  kDpc,            // vmo_dpc, dpc_1_1: an enabled one counts as the frame's defect correction
  kDpcWithBypass,  // dpc_1_3, dpc_2_0: also hand their bypass to vmo_dpc's tuning
  kDisparity,
  kLca,
  kApplyCorrection,
  kDol,
  kAfterLoop,  // computed after the loop, in kDeferred's order
};

constexpr int deferred_index(jeb_rux_uuid uuid) {
  for (int d = 0; d < kDeferredCount; ++d) {
    if (kDeferred[d] == uuid) return d;
  }
  return -1;
}

constexpr Role role_of(jeb_rux_uuid uuid) {
  switch (uuid) {
    case id::vmo_lsc:
    case id::lsc_1_1:
      return Role::kShading;
    case id::gdc3:
    case id::gdc3_1:
    case id::gdc3_1_1:
    case id::gdc4_2:
      return Role::kMorph;
    case id::gdc5:
      return Role::kGdc5;
    case id::vmo_dpc:
    case id::dpc_1_1:
      return Role::kDpc;
    case id::dpc_1_3:
    case id::dpc_2_0:
      return Role::kDpcWithBypass;
    case id::vmo_disparity:
      return Role::kDisparity;
    case id::lca_1_0:
      return Role::kLca;
    case id::vmo_applycorrection:
      return Role::kApplyCorrection;
    case id::dol_1_0:
      return Role::kDol;
    default:
      return deferred_index(uuid) >= 0 ? Role::kAfterLoop : Role::kPlain;
  }
}

#define RUX_ROLE_ROW(slot, uuid, name, kernel) role_of(uuid),
constexpr Role kRoles[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_ROLE_ROW)};
#undef RUX_ROLE_ROW
#define RUX_DEFERRED_ROW(slot, uuid, name, kernel) static_cast<int8_t>(deferred_index(uuid)),
constexpr int8_t kDeferredIndex[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_DEFERRED_ROW)};
#undef RUX_DEFERRED_ROW

template <typename Record>
Record* tuning(jeb_rux_structure* s) {
  return static_cast<Record*>(s->algo_record_slots[rux::algo_record_info<Record>::row]);
}

// An entry and the layout slot of its identifier, found once and carried to the size, the
// reservation and the dispatch.
struct SlottedEntry {
  jeb_isp_vmo_run_kernels* run_kernel;
  int slot;
  void* in_place = nullptr;  // its record, when it holds the previous run's bytes
};

// Computes a kernel through its compute function with the inputs its signature declares: the same
// call whether the run makes it directly or the generated dispatch does.
int32_t compute_kernel(jeb_rux_structure* s, SlottedEntry k) {
  // Two entries of one identifier share a slot, which points at the later one's record.
  const rux::RecordInPlace in_place(k.in_place == s->isp_output_slots[k.slot] ? k.in_place : nullptr);
  return rux::compute_kernel_at(s, k.run_kernel, k.slot);
}

// What the buffer a run writes holds for its handle, by who wrote it last.
enum class EarlierFrame : uint8_t {
  kNone,         // another handle's run, or nobody known: the buffer holds no earlier frame of this handle
  kThisHandle,   // an earlier run of this handle, with other runs of it between
  kLastRunsOwn,  // this handle's previous run: last frame's records
};

// `run_before`: the handle's run that wrote the buffer last (rux::record_buffer_write), 0 for none.
EarlierFrame earlier_frame(uint64_t run_before, const jeb_rux_handle* handle) {
  if (run_before == 0) return EarlierFrame::kNone;
  return run_before + 1 == handle->runs ? EarlierFrame::kLastRunsOwn : EarlierFrame::kThisHandle;
}

class FrameRun {
 public:
  FrameRun(jeb_rux_handle* handle, EarlierFrame earlier, const jeb_rux_direct_results* direct_results,
           jeb_rux_kernel_status* statuses, uint32_t* status_count)
      : handle_(handle),
        s_(handle->structure),
        earlier_(earlier),
        have_direct_results_(direct_results != nullptr),
        statuses_(statuses),
        status_count_(status_count) {}

  // Steps with a program group; false when a record did not fit (the run then ends with 8).
  bool lay_out_group(const jeb_isp_vmo_program_group* group, char* base, uint32_t capacity);
  char* cursor() const { return cursor_; }

 private:
  void report(jeb_rux_uuid uuid, int32_t status) {
    if (status == 0) return;
    statuses_[*status_count_] = jeb_rux_kernel_status{uuid, status};
    ++*status_count_;
  }
  int entry_slot(uint32_t index, jeb_rux_uuid uuid) const;
  bool throttled(jeb_rux_uuid uuid, uint32_t& elapsed) const;
  int32_t handle_kernel(SlottedEntry k, char* record_start, bool& report_status);
  bool skip_shading() const;
  bool skip_morph() const;
  bool skip_gdc5() const;
  // Last frame's records are in place: the previous output is present and the buffer is the one
  // this handle's previous run wrote. Update flags and pointer changes are reported from frame to
  // frame, so the skip rules, the aberration kernel's change test and every record a kernel leaves
  // as it found it hold only then; in a buffer of an earlier frame those records are computed.
  bool last_frame_in_place() const { return previous_output_ && earlier_ == EarlierFrame::kLastRunsOwn; }
  void after_loop();

  jeb_rux_handle* handle_;
  jeb_rux_structure* s_;
  EarlierFrame earlier_;
  bool have_direct_results_;
  jeb_rux_kernel_status* statuses_;
  uint32_t* status_count_;
  char* cursor_ = nullptr;
  bool previous_output_ = false;
  uint32_t delta_ = 0;
  bool dpc_done_ = false;
  bool disparity_done_ = false;
  int32_t dol_enable_ = 0;
  SlottedEntry apply_correction_ = {nullptr, -1};
  SlottedEntry deferred_[kDeferredCount] = {};
};

int FrameRun::entry_slot(uint32_t index, jeb_rux_uuid uuid) const {
  if (index >= jeb_rux_handle::kEntrySlots) return rux::kernel_slot(uuid);
  jeb_rux_handle::EntrySlot& known = handle_->entry_slots[index];
  if (known.slot == -2 || known.uuid != uuid) known = jeb_rux_handle::EntrySlot{uuid, rux::kernel_slot(uuid)};
  return known.slot;
}

bool FrameRun::throttled(jeb_rux_uuid uuid, uint32_t& elapsed) const {
  if (uuid == id::bnlm_3_2 && tuning<rux::jeb_rux_algo_exposure_parameters_t>(s_)->ae_converged == 0) return false;
  const auto* rate = tuning<rux::jeb_rux_algo_call_rate_t>(s_);
  for (int j = 0; j < 20; ++j) {
    if (rate->isp_uuids[j] == 0) return false;
    if (static_cast<jeb_rux_uuid>(rate->isp_uuids[j]) == uuid) {
      elapsed = delta_ + elapsed;
      return elapsed < static_cast<uint32_t>(rate->execution_interval[j]);
    }
  }
  return false;
}

bool FrameRun::skip_shading() const {
  const auto* sa = s_->direct_results.sa_results;
  return last_frame_in_place() && sa->update == 0;
}

bool FrameRun::skip_morph() const { return last_frame_in_place() && s_->direct_results.dvs_morph_table->update == 0; }

bool FrameRun::skip_gdc5() const {
  const jeb_rux_direct_results& dr = s_->direct_results;
  const bool view_set = dr.view != nullptr && dr.view->view_set != 0;
  const bool morph_update = dr.dvs_morph_table != nullptr && dr.dvs_morph_table->update != 0;
  const bool transform_update = dr.dvs_image_transformation != nullptr && dr.dvs_image_transformation->update != 0;
  return last_frame_in_place() && !view_set && tuning<rux::jeb_rux_algo_gdc5_cfg_t>(s_)->gdc_operating_mode != 2 &&
         !morph_update && !transform_update;
}

int32_t FrameRun::handle_kernel(SlottedEntry k, char* record_start, bool& report_status) {
  jeb_isp_vmo_run_kernels* const run_kernel = k.run_kernel;
  const jeb_rux_uuid uuid = run_kernel->kernel_uuid;
  const jeb_rux_direct_results& dr = s_->direct_results;
  report_status = true;
  switch (kRoles[k.slot]) {
    case Role::kPlain:
      return compute_kernel(s_, k);
    case Role::kShading:
      if (have_direct_results_ && dr.sa_results != nullptr && skip_shading()) return 0;
      return compute_kernel(s_, k);
    case Role::kMorph:
      if (have_direct_results_ && dr.dvs_morph_table != nullptr && skip_morph()) return 0;
      return compute_kernel(s_, k);
    case Role::kGdc5:
      if (have_direct_results_ && skip_gdc5()) return 0;
      return compute_kernel(s_, k);
    case Role::kDpc:
      if (run_kernel->enable != 0) dpc_done_ = true;
      return compute_kernel(s_, k);
    case Role::kDpcWithBypass: {
      if (run_kernel->enable == 0 || !have_direct_results_) return compute_kernel(s_, k);
      const int32_t status = compute_kernel(s_, k);
      const int32_t bypass = uuid == id::dpc_1_3 ? tuning<rux::jeb_rux_algo_dpc_1_3_t>(s_)->bypass
                                                 : tuning<rux::jeb_rux_algo_dpc_2_0_t>(s_)->bypass;
      tuning<rux::jeb_rux_algo_vmo_dpc_t>(s_)->bypass = bypass;
      dpc_done_ = true;
      return status;
    }
    case Role::kDisparity:
      if (run_kernel->enable != 0) disparity_done_ = true;
      return compute_kernel(s_, k);
    case Role::kLca: {
      // Driven through the registry, which computes only on a change unless last frame's record
      // is not in place; its result is not reported.
      report_status = false;
      jeb_binary_data record{record_start, rux::kernel_record_size_at(k.slot), {}};
      handle_->output->setPublicOutput(&record);
      handle_->registry->executeKernel(id::lca_1_0, !last_frame_in_place());
      return 0;
    }
    case Role::kApplyCorrection:
      report_status = false;
      apply_correction_ = k;
      return 0;
    case Role::kDol: {
      const int32_t status = compute_kernel(s_, k);
      dol_enable_ = run_kernel->enable;
      return status;
    }
    case Role::kAfterLoop:
      report_status = false;
      deferred_[kDeferredIndex[k.slot]] = k;
      return 0;
  }
  return compute_kernel(s_, k);
}

bool FrameRun::lay_out_group(const jeb_isp_vmo_program_group* group, char* base, uint32_t capacity) {
  for (SlottedEntry& d : deferred_) d = SlottedEntry{nullptr, -1};
  if (capacity < kCallInfoBytes) return false;

  // A buffer that this handle wrote last and that starts with a call-information record still holds
  // the output of the handle's run that wrote it.
  jeb_rux_record_header first;
  std::memcpy(&first, base, sizeof first);
  if (earlier_ != EarlierFrame::kNone && first.kernel_uuid == id::call_info && first.record_size == kCallInfoBytes) {
    previous_output_ = true;
    int32_t stored;
    std::memcpy(&stored, base + sizeof first, sizeof stored);
    const int32_t now = tuning<rux::jeb_rux_algo_call_info_t>(s_)->timestamp[0];
    const int32_t difference = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(stored));
    delta_ = difference < 0 ? 0u : static_cast<uint32_t>(difference);
  }
  cursor_ = base;
  const int call_info_slot = rux::kernel_slot(id::call_info);
  rux::reserve_record_at(s_, cursor_, call_info_slot);
  jeb_rux_compute_call_info(nullptr, tuning<rux::jeb_rux_algo_call_info_t>(s_),
                            static_cast<jeb_rux_isp_call_info_t*>(s_->isp_output_slots[call_info_slot]));
  *status_count_ = 0;

  if (group->kernel_count == 0) {
    tuning<rux::jeb_rux_algo_dol_1_0_t>(s_)->enable = 0;
    return true;
  }
  for (uint32_t i = 0; i < group->kernel_count; ++i) {
    jeb_isp_vmo_run_kernels* run_kernel = &group->run_kernels[i];
    const int slot = entry_slot(i, run_kernel->kernel_uuid);
    if (slot < 0) continue;  // unknown identifier: no record, no status
    const uint32_t size = rux::kernel_record_size_at(slot);
    if (size > capacity - static_cast<uint32_t>(cursor_ - base)) return false;
    handle_->registry->offerKernel(slot, run_kernel);

    char* const record_start = cursor_;
    jeb_rux_record_header found;
    std::memcpy(&found, record_start, sizeof found);
    if (found.kernel_uuid != run_kernel->kernel_uuid || found.record_size != size) previous_output_ = false;
    uint32_t elapsed = found.elapsed;
    const bool keep = previous_output_ && throttled(run_kernel->kernel_uuid, elapsed);

    rux::reserve_record_at(s_, cursor_, slot);
    // The next record's header is read and written after this kernel: fetched while it computes.
    // (A prefetch never faults, also past the end of the buffer.)
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(cursor_, 1);
#endif
    auto* header = reinterpret_cast<jeb_rux_record_header*>(record_start);
    header->enable = static_cast<uint8_t>(run_kernel->enable & 0xFF);
    if (run_kernel->enable == 2) run_kernel->enable = 0;

    if (keep) {
      header->updated = 0;
      header->elapsed = elapsed;
    } else {
      bool report_status = true;
      void* const in_place = last_frame_in_place() ? s_->isp_output_slots[slot] : nullptr;
      const int32_t status = handle_kernel(SlottedEntry{run_kernel, slot, in_place}, record_start, report_status);
      if (report_status) report(run_kernel->kernel_uuid, status);
      header->elapsed = 0;
    }
    if (run_kernel->resolution_info != nullptr) {
      header->width = static_cast<uint16_t>(run_kernel->resolution_info->input_width);
      header->height = static_cast<uint16_t>(run_kernel->resolution_info->input_height);
    } else if (run_kernel->resolution_history != nullptr) {
      header->width = static_cast<uint16_t>(run_kernel->resolution_history->output_width);
      header->height = static_cast<uint16_t>(run_kernel->resolution_history->output_height);
    }
  }
  after_loop();
  return true;
}

void FrameRun::after_loop() {
  if (apply_correction_.run_kernel != nullptr) {
    if (!dpc_done_) tuning<rux::jeb_rux_algo_vmo_dpc_t>(s_)->bypass |= 1;
    if (!disparity_done_) tuning<rux::jeb_rux_algo_disparity_t>(s_)->bypass |= 1;
    report(id::vmo_applycorrection, compute_kernel(s_, apply_correction_));
  }
  tuning<rux::jeb_rux_algo_dol_1_0_t>(s_)->enable &= dol_enable_;
  for (const SlottedEntry& deferred : deferred_) {
    if (deferred.run_kernel == nullptr) continue;
    report(deferred.run_kernel->kernel_uuid, compute_kernel(s_, deferred));
  }
}

// A run that ends with 8 before its frame is complete leaves no call-information header at the
// start of the buffer: the next run on it then finds no earlier frame and computes every record,
// instead of keeping records of the frame before the failed one.
void forget_earlier_frame(void* base, uint32_t capacity) {
  if (capacity >= sizeof(jeb_rux_record_header)) std::memset(base, 0, sizeof(jeb_rux_record_header));
}

jeb_err run_frame(jeb_rux_handle* handle, const jeb_binary_data* tunings, jeb_binary_data* output,
                  const jeb_isp_vmo_program_group* group, const jeb_rux_direct_results* direct_results,
                  jeb_rux_kernel_status* statuses, uint32_t* status_count) {
  if (handle == nullptr || output == nullptr || statuses == nullptr || status_count == nullptr) {
    return JEB_ERR_ARGUMENT;
  }
  // Entries announced but not given are a missing argument, never read.
  if (group != nullptr && group->kernel_count > 0 && group->run_kernels == nullptr) return JEB_ERR_ARGUMENT;
  jeb_rux_structure* s = handle->structure;
  // The caller's inputs hold still until the run returns (see rux::content_version).
  const rux::RunScope run_scope;
  const rux::gdc_filter::LutMakersScope lut_makers(&handle->lut_makers);
  const rux::RunInProgressScope run_in_progress(handle->number, ++handle->runs);

  // The registry learns the group's entries as the run walks them.
  if (group != nullptr) handle->registry->clearKernels();
  handle->input->setDirectResults(direct_results);
  if (direct_results != nullptr) s->direct_results = *direct_results;

  char* const base =
      output->data != nullptr ? static_cast<char*>(output->data) : reinterpret_cast<char*>(s->work_buffer);
  const uint32_t capacity = output->data != nullptr ? output->size : static_cast<uint32_t>(s->work_buffer_size);
  // Without a group, a buffer too small for every record is left as it is: no write to record.
  const bool too_small_for_all =
      group == nullptr && capacity < static_cast<uint32_t>(jeb_rux_init_compute_size_autogen());
  // The write is recorded before anything is written: a run that stops or fails has written too.
  const EarlierFrame earlier =
      too_small_for_all
          ? EarlierFrame::kNone
          : earlier_frame(rux::record_buffer_write(base, capacity, handle->buffer_writes, handle->runs), handle);

  jeb_rux_run_reset_autogen(s);
  jeb_err result = JEB_ERR_NONE;
  // One walk of the blob maps the structure's slots and the input holder's records.
  if (tunings != nullptr) result = rux::map_tunings(s, handle->input, tunings);
  validate_rux_input_subset(s);

  char* end = base;
  if (group == nullptr) {
    if (too_small_for_all) return JEB_ERR_DATA;
    jeb_rux_init_reserve_memory_autogen(s, end);
    jeb_rux_run_compute_autogen(s);
  } else {
    FrameRun run(handle, earlier, direct_results, statuses, status_count);
    if (!run.lay_out_group(group, base, capacity)) {
      forget_earlier_frame(base, capacity);
      return JEB_ERR_DATA;
    }
    end = run.cursor();
  }
  output->data = base;
  output->size = static_cast<uint32_t>(end - base);
  return result;
}

bool aligned_to_8(const void* pointer) { return (reinterpret_cast<uintptr_t>(pointer) & 7u) == 0; }

}  // namespace

extern "C" jeb_err jeb_rux_run(jeb_rux_handle* handle, const jeb_binary_data* tunings, jeb_binary_data* output,
                               const jeb_isp_vmo_program_group* group, const jeb_rux_direct_results* direct_results,
                               jeb_rux_kernel_status* statuses, uint32_t* status_count) {
  // Records are read and written in place at multiples of 8 from the start of both buffers.
  if ((output != nullptr && !aligned_to_8(output->data)) || (tunings != nullptr && !aligned_to_8(tunings->data))) {
    return JEB_ERR_ARGUMENT;
  }
  // A run that does not return (its thread cancelled while it logs, the unwinding going on through
  // the caller's frames) or that fails for want of memory may leave a partly written frame: without
  // its call-information header the next run treats the buffer as fresh and reuses none of its
  // records, and the statuses are none.
  struct PartialFrame {
    jeb_rux_handle* handle;
    jeb_binary_data* output;
    uint32_t* status_count;
    bool complete = false;
    ~PartialFrame() {
      if (complete) return;
      *status_count = 0;
      const jeb_rux_structure* s = handle->structure;
      const bool work_buffer = output->data == nullptr;
      void* const base = work_buffer ? static_cast<void*>(s->work_buffer) : output->data;
      forget_earlier_frame(base, work_buffer ? static_cast<uint32_t>(s->work_buffer_size) : output->size);
    }
  };
  try {
    PartialFrame partial{handle, output, status_count};
    const jeb_err result = run_frame(handle, tunings, output, group, direct_results, statuses, status_count);
    partial.complete = true;
    return result;
  } catch (const std::exception&) {
    // Nothing crosses the C boundary. What throws in a run is an allocation that failed (a
    // thread's work area or kept table, made on first use; anything else of the standard
    // library's is taken alike): the frame counts as failed for want of memory.
    return JEB_ERR_RESOURCE;
  }
}
