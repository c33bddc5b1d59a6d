// Kernel classes: a kernel's record is computed in stages, a stream-constant stage first and then
// up to three per-frame stages, each paired with a change test. The stages are listed once per
// class in a static table (mCallPairs). The library's compute functions run every stage in order;
// an outside driver can run one stage at a time through wugIsChanged / wugCompute.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/rux_export.h"
#include "rux/rux_types.h"

struct jeb_rux_structure;

namespace zaf {
struct jeb_wug_kernel_io_base;
struct jeb_wug_kernel_offsets;
}  // namespace zaf

namespace rux {

enum jeb_wug_hw_terminal_types : int32_t {};

class RUX_EXPORT RuxKernel {
 public:
  RuxKernel() : mFirstRun(true) {}
  virtual ~RuxKernel() {}
  virtual std::size_t getNumCompute() = 0;
  virtual bool wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                            unsigned int index) = 0;
  virtual int32_t wugCompute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                             unsigned int index, class RuxOutputObject* output) = 0;

  bool mFirstRun;
};

class RUX_EXPORT RuxOutputObject {
 public:
  virtual ~RuxOutputObject() {}
  virtual void setRegisterFormatBuffers(const zaf::jeb_wug_kernel_io_base*, const zaf::jeb_wug_kernel_offsets*, int) {}
  virtual void setOutputDataBuffer(void* buffer) { mOutputDataBuffer = buffer; }
  virtual uint32_t getNumHwSections(jeb_wug_hw_terminal_types) { return 0; }
  virtual uint32_t getHwSectionSize(jeb_wug_hw_terminal_types, unsigned int) { return 0; }

  void* mReserved0 = nullptr;
  void* mReserved1 = nullptr;
  bool mOutputFlag = false;
  void* mOutputDataBuffer = nullptr;
};

// Output object of one kernel: the base plus typed access to the kernel's record.
template <typename Record>
class RUX_EXPORT RuxTypedOutput : public RuxOutputObject {
 public:
  using record_type = Record;
  Record* record() const { return static_cast<Record*>(mOutputDataBuffer); }
};

}  // namespace rux
