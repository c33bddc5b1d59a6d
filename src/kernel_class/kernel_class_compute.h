// The compute function of a kernel class and the operations the class exports, generated from
// the compute function's declaration: the parameter types are read from the declaration in the
// group header, the body runs the class's stages. A kernel class file ends with one line,
//
//   RUX_KERNEL_CLASS_COMPUTE(wb_1_1, rux::RuxKernel_wb_1_1, 2)
//
// naming the kernel, its class (RuxKernel_<kernel>, with its namespace) and the number of its
// declared inputs (a literal from 0 to 16, checked against the declaration at compile time).
#pragma once

#include <cstddef>
#include <tuple>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernel_class/kernel_signature.h"

#define RUX_KERNEL_CLASS_COMPUTE(kernel, Class, count)                                                               \
  static_assert(                                                                                                     \
      std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == (count),        \
      "input count of " #kernel);                                                                                    \
  RUX_KERNEL_CLASS_OPERATIONS(kernel, Class)                                                                         \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0) RUX_COMPUTE_INPUTS_##count(kernel),                  \
                                   ::rux::compute_param_t<decltype(jeb_rux_compute_##kernel), (count) + 1> record) { \
    return Class::run_stages(p0, {RUX_COMPUTE_ARGS_##count}, record);                                                \
  }

// The operations the class exports (constructor, destructor, getNumCompute, wugIsChanged,
// wugCompute) and the destructor of its output class, for a class whose compute function is written out because it runs
// its stages in its own way.
#define RUX_KERNEL_CLASS_OPERATIONS(kernel, Class)                                                         \
  ::rux::jeb_rux_##kernel##_output::~jeb_rux_##kernel##_output() = default;                                \
  Class::RuxKernel_##kernel() = default;                                                                   \
  Class::~RuxKernel_##kernel() = default;                                                                  \
  std::size_t Class::getNumCompute() { return num_compute(); }                                             \
  bool Class::wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,  \
                           unsigned int index) {                                                           \
    return drive_is_changed(run_kernel, structure, index);                                                 \
  }                                                                                                        \
  int32_t Class::wugCompute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure, \
                            unsigned int index, ::rux::RuxOutputObject* output) {                          \
    return drive_compute(run_kernel, structure, index, output);                                            \
  }

// Parameter i of the declaration, named p<i>.
#define RUX_COMPUTE_PARAM(kernel, i) ::rux::compute_param_t<decltype(jeb_rux_compute_##kernel), i> p##i

// The declared inputs as parameters (each after a comma), and as the arguments of run_stages.
// clang-format off
#define RUX_COMPUTE_INPUTS_0(kernel)
#define RUX_COMPUTE_ARGS_0
#define RUX_COMPUTE_ARGS_1 p1
#define RUX_COMPUTE_INPUTS_1(kernel) RUX_COMPUTE_INPUTS_0(kernel), RUX_COMPUTE_PARAM(kernel, 1)
#define RUX_COMPUTE_INPUTS_2(kernel) RUX_COMPUTE_INPUTS_1(kernel), RUX_COMPUTE_PARAM(kernel, 2)
#define RUX_COMPUTE_INPUTS_3(kernel) RUX_COMPUTE_INPUTS_2(kernel), RUX_COMPUTE_PARAM(kernel, 3)
#define RUX_COMPUTE_INPUTS_4(kernel) RUX_COMPUTE_INPUTS_3(kernel), RUX_COMPUTE_PARAM(kernel, 4)
#define RUX_COMPUTE_INPUTS_5(kernel) RUX_COMPUTE_INPUTS_4(kernel), RUX_COMPUTE_PARAM(kernel, 5)
#define RUX_COMPUTE_INPUTS_6(kernel) RUX_COMPUTE_INPUTS_5(kernel), RUX_COMPUTE_PARAM(kernel, 6)
#define RUX_COMPUTE_INPUTS_7(kernel) RUX_COMPUTE_INPUTS_6(kernel), RUX_COMPUTE_PARAM(kernel, 7)
#define RUX_COMPUTE_INPUTS_8(kernel) RUX_COMPUTE_INPUTS_7(kernel), RUX_COMPUTE_PARAM(kernel, 8)
#define RUX_COMPUTE_INPUTS_9(kernel) RUX_COMPUTE_INPUTS_8(kernel), RUX_COMPUTE_PARAM(kernel, 9)
#define RUX_COMPUTE_INPUTS_10(kernel) RUX_COMPUTE_INPUTS_9(kernel), RUX_COMPUTE_PARAM(kernel, 10)
#define RUX_COMPUTE_INPUTS_11(kernel) RUX_COMPUTE_INPUTS_10(kernel), RUX_COMPUTE_PARAM(kernel, 11)
#define RUX_COMPUTE_INPUTS_12(kernel) RUX_COMPUTE_INPUTS_11(kernel), RUX_COMPUTE_PARAM(kernel, 12)
#define RUX_COMPUTE_INPUTS_13(kernel) RUX_COMPUTE_INPUTS_12(kernel), RUX_COMPUTE_PARAM(kernel, 13)
#define RUX_COMPUTE_INPUTS_14(kernel) RUX_COMPUTE_INPUTS_13(kernel), RUX_COMPUTE_PARAM(kernel, 14)
#define RUX_COMPUTE_INPUTS_15(kernel) RUX_COMPUTE_INPUTS_14(kernel), RUX_COMPUTE_PARAM(kernel, 15)
#define RUX_COMPUTE_INPUTS_16(kernel) RUX_COMPUTE_INPUTS_15(kernel), RUX_COMPUTE_PARAM(kernel, 16)
#define RUX_COMPUTE_ARGS_2 RUX_COMPUTE_ARGS_1, p2
#define RUX_COMPUTE_ARGS_3 RUX_COMPUTE_ARGS_2, p3
#define RUX_COMPUTE_ARGS_4 RUX_COMPUTE_ARGS_3, p4
#define RUX_COMPUTE_ARGS_5 RUX_COMPUTE_ARGS_4, p5
#define RUX_COMPUTE_ARGS_6 RUX_COMPUTE_ARGS_5, p6
#define RUX_COMPUTE_ARGS_7 RUX_COMPUTE_ARGS_6, p7
#define RUX_COMPUTE_ARGS_8 RUX_COMPUTE_ARGS_7, p8
#define RUX_COMPUTE_ARGS_9 RUX_COMPUTE_ARGS_8, p9
#define RUX_COMPUTE_ARGS_10 RUX_COMPUTE_ARGS_9, p10
#define RUX_COMPUTE_ARGS_11 RUX_COMPUTE_ARGS_10, p11
#define RUX_COMPUTE_ARGS_12 RUX_COMPUTE_ARGS_11, p12
#define RUX_COMPUTE_ARGS_13 RUX_COMPUTE_ARGS_12, p13
#define RUX_COMPUTE_ARGS_14 RUX_COMPUTE_ARGS_13, p14
#define RUX_COMPUTE_ARGS_15 RUX_COMPUTE_ARGS_14, p15
#define RUX_COMPUTE_ARGS_16 RUX_COMPUTE_ARGS_15, p16
// clang-format on
