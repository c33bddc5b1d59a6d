// Kernel classes: a kernel's record is computed in stages, a stream-constant stage first and then
// up to three per-frame stages, each paired with a change test. The stages are listed once per
// class in a static table (mCallPairs). The library's compute functions run every stage in order;
// an outside driver can run one stage at a time through the exported operations of the class:
// getNumCompute (how many stages), wugIsChanged (whether a stage has to run again) and wugCompute
// (run it), which fetch the stage's inputs from a central structure prepared as for a run.
//
// RuxKernel is the base of every kernel class, RuxOutputObject the base of their output classes:
// an output object carries the parameter record the stages write (setOutputDataBuffer).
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

class RuxOutputObject;

class RUX_EXPORT RuxKernel {
 public:
  RuxKernel();
  virtual ~RuxKernel();
  // Number of stages (call pairs) of the class.
  virtual std::size_t getNumCompute() = 0;
  // Whether stage `index` has to run again; false for stage 0, an index past the last stage, a
  // null entry or an entry of another kernel.
  virtual bool wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                            unsigned int index) = 0;
  // Runs stage `index` into `output` (the class's own output class or a class derived from it,
  // its record set: a derived class sees every value through the output class's hooks); -1 for an
  // index past the last stage, a null entry or output, an output object of another class, an
  // entry of another kernel, or a stage without the memory it needs (the record as far as it
  // got), else the stage's result (0 when it did its work).
  virtual int32_t wugCompute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                             unsigned int index, RuxOutputObject* output) = 0;

  bool mFirstRun;
};

class RUX_EXPORT RuxOutputObject {
 public:
  virtual ~RuxOutputObject() {}
  virtual void setRegisterFormatBuffers(const zaf::jeb_wug_kernel_io_base*, const zaf::jeb_wug_kernel_offsets*, int) {}
  virtual void setOutputDataBuffer(void* buffer) { mOutputDataBuffer = buffer; }
  // No hardware sections: 0.
  virtual uint32_t getNumHwSections(jeb_wug_hw_terminal_types);
  virtual uint32_t getHwSectionSize(jeb_wug_hw_terminal_types, unsigned int);

  void* mReserved0 = nullptr;
  void* mReserved1 = nullptr;
  bool mOutputFlag = false;
  void* mOutputDataBuffer = nullptr;
};

}  // namespace rux

// The members of an output class whose stages write `Record`: typed access to the record and the
// output operations of every output class.
#define RUX_KERNEL_OUTPUT_MEMBERS(Record)                                                                        \
 public:                                                                                                         \
  using record_type = Record;                                                                                    \
  Record* record() const { return static_cast<Record*>(mOutputDataBuffer); }                                     \
  void setRegisterFormatBuffers(const ::zaf::jeb_wug_kernel_io_base*, const ::zaf::jeb_wug_kernel_offsets*, int) \
      override {}                                                                                                \
  void setOutputDataBuffer(void* buffer) override { mOutputDataBuffer = buffer; }

// The members of the output class rux::jeb_rux_<kernel>_output, whose stages write
// jeb_rux_isp_<kernel>_t. Its destructor is defined in the library with the kernel class's
// operations, so the class's virtual table and type information are the library's, whatever a
// caller constructs.
#define RUX_KERNEL_OUTPUT(kernel)                     \
  RUX_KERNEL_OUTPUT_MEMBERS(jeb_rux_isp_##kernel##_t) \
  ~jeb_rux_##kernel##_output() override;
