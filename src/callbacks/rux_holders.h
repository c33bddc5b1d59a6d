// The object layer of a handle: the input holder keeps the frame's tuning records and direct
// results by identifier, the output holder finds a kernel's record in a public output buffer, and
// the kernel registry owns registered objects and runs their callbacks per kernel identifier.
// The per-frame state of the input holder and the registry lives in fixed arrays (by tuning-record
// row, direct-result identifier and kernel layout slot), so a frame never allocates.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "rux/records/algo_registry.h"
#include "rux/rux_kernel_table.h"
#include "rux/rux_types.h"

class RuxInputData {
 public:
  struct RuxInputDataInfo {
    bool set;
    const void* payload;
    uint32_t payload_length;  // what the blob carried; shorter than the type reads as absent
  };
  struct DirectResultInfo {
    uint8_t changed;
    const void* pointer;
  };

  // Keeps one default copy of every tuning record type the group's kernels take.
  explicit RuxInputData(const jeb_isp_vmo_program_group* group);
  ~RuxInputData();
  RuxInputData(const RuxInputData&) = delete;
  RuxInputData& operator=(const RuxInputData&) = delete;

  // Holds the blob's records of known types, the first of each identifier.
  jeb_err setTunings(const jeb_binary_data* tunings);
  // The same a record at a time, for a walk of the blob made elsewhere: forget every record, then
  // offer each record of known type with its row.
  void clearTunings() {
    for (RuxInputDataInfo& held : tunings_) held = RuxInputDataInfo{false, nullptr, 0};
  }
  void offerTuning(int row, const void* payload, uint32_t payload_length) {
    if (!tunings_[row].set) tunings_[row] = RuxInputDataInfo{true, payload, payload_length};
  }
  jeb_err setDirectResults(const jeb_rux_direct_results* results);
  jeb_err getTuning(rux::jeb_rux_algo_uuid uuid, const void*& out) const;
  jeb_err getDirectResult(jeb_rux_direct_results_uuid uuid, const void*& out) const;
  // Changed flag of a direct result (1 when the last setDirectResults gave a new pointer).
  uint8_t directResultChanged(jeb_rux_direct_results_uuid uuid) const;

 private:
  struct FreeRecord {
    void operator()(void* record) const;
  };
  std::unique_ptr<void, FreeRecord> defaults_[rux::jeb_rux_algo_row_count];
  RuxInputDataInfo tunings_[rux::jeb_rux_algo_row_count] = {};
  DirectResultInfo direct_results_[jeb_rux_direct_results_count] = {};
};

class RuxOutputData {
 public:
  // Offsets of the group's kernel records from the start of a public output (no leading
  // call-information record), first entry of an identifier wins.
  explicit RuxOutputData(const jeb_isp_vmo_program_group* group);

  jeb_err setPublicOutput(jeb_binary_data* output);
  // The parameter record (behind the 24-byte header) of a kernel, only when it lies wholly inside
  // the public output.
  jeb_err getKernelPublicOutput(jeb_rux_uuid uuid, void*& out) const;

 private:
  jeb_binary_data public_output_{};
  std::map<jeb_rux_uuid, uint32_t> offsets_;
};

class RuxKernelRegistry;

// Base of objects a registry owns; initialize registers the object's callbacks.
class RuxObject {
 public:
  virtual void initialize(RuxKernelRegistry& registry) = 0;
  virtual ~RuxObject() = default;
};

class RuxKernelRegistry {
 public:
  struct Callback {
    std::function<bool(const jeb_isp_vmo_run_kernels*)> isChanged;
    std::function<jeb_err(const jeb_isp_vmo_run_kernels*)> execute;
    jeb_rux_uuid uuid;
  };

  RuxKernelRegistry() = default;
  RuxKernelRegistry(const RuxKernelRegistry&) = delete;
  RuxKernelRegistry& operator=(const RuxKernelRegistry&) = delete;

  // Holds the group's entries by layout slot, the first entry of an identifier; identifiers
  // outside the kernel table are not held.
  jeb_err setKernels(const jeb_isp_vmo_program_group* group);
  // The same, an entry at a time as a run walks its group: forget every entry, then offer each
  // entry with its slot.
  void clearKernels();
  void offerKernel(int slot, const jeb_isp_vmo_run_kernels* run_kernel) {
    if (kernels_[slot] == nullptr) kernels_[slot] = run_kernel;
  }
  const jeb_isp_vmo_run_kernels* getRunKernelData(jeb_rux_uuid uuid) const;
  void executeAllKernels();
  jeb_err executeKernel(jeb_rux_uuid uuid, bool force);
  void registerCallback(std::function<bool(const jeb_isp_vmo_run_kernels*)> isChanged,
                        std::function<jeb_err(const jeb_isp_vmo_run_kernels*)> execute, jeb_rux_uuid uuid);
  // Takes ownership and lets the object register its callbacks.
  void registerObject(RuxObject* object);

 private:
  std::vector<std::unique_ptr<RuxObject>> objects_;
  std::vector<Callback> callbacks_;
  const jeb_isp_vmo_run_kernels* kernels_[RUX_KERNEL_COUNT] = {};
};

// Walks a program group's entries; a count above 0 with no entry array walks nothing.
template <typename Visit>
void for_each_run_kernel(const jeb_isp_vmo_program_group* group, Visit visit) {
  if (group == nullptr || group->run_kernels == nullptr) return;
  for (uint32_t i = 0; i < group->kernel_count; ++i) visit(group->run_kernels[i]);
}
