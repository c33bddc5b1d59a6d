// The compute function of a kernel class, generated from its declaration: the parameter types are
// read from the declaration in the group header, the body runs the class's stages. A kernel class
// file ends with one line,
//
//   RUX_KERNEL_CLASS_COMPUTE(wb_1_1, rux::RuxKernel_wb_1_1, 2)
//
// naming the kernel, its class and the number of its declared inputs (checked against the
// declaration at compile time).
#pragma once

#include "dispatch/kernel_signature.h"

#define RUX_KERNEL_CLASS_COMPUTE(kernel, Class, inputs) RUX_KERNEL_CLASS_COMPUTE_##inputs(kernel, Class)

#define RUX_COMPUTE_PARAM(kernel, i) ::rux::compute_param_t<decltype(jeb_rux_compute_##kernel), i> p##i

#define RUX_KERNEL_CLASS_COMPUTE_0(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 0, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1)) {                  \
    return Class::run_stages(p0, {}, p1);                                                                         \
  }

#define RUX_KERNEL_CLASS_COMPUTE_1(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 1, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1),                    \
                                   RUX_COMPUTE_PARAM(kernel, 2)) {                                                \
    return Class::run_stages(p0, {p1}, p2);                                                                       \
  }

#define RUX_KERNEL_CLASS_COMPUTE_2(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 2, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1),                    \
                                   RUX_COMPUTE_PARAM(kernel, 2), RUX_COMPUTE_PARAM(kernel, 3)) {                  \
    return Class::run_stages(p0, {p1, p2}, p3);                                                                   \
  }

#define RUX_KERNEL_CLASS_COMPUTE_3(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 3, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1),                    \
                                   RUX_COMPUTE_PARAM(kernel, 2), RUX_COMPUTE_PARAM(kernel, 3),                    \
                                   RUX_COMPUTE_PARAM(kernel, 4)) {                                                \
    return Class::run_stages(p0, {p1, p2, p3}, p4);                                                               \
  }

#define RUX_KERNEL_CLASS_COMPUTE_4(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 4, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1),                    \
                                   RUX_COMPUTE_PARAM(kernel, 2), RUX_COMPUTE_PARAM(kernel, 3),                    \
                                   RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5)) {                  \
    return Class::run_stages(p0, {p1, p2, p3, p4}, p5);                                                           \
  }

#define RUX_KERNEL_CLASS_COMPUTE_5(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 5, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1),                    \
                                   RUX_COMPUTE_PARAM(kernel, 2), RUX_COMPUTE_PARAM(kernel, 3),                    \
                                   RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
                                   RUX_COMPUTE_PARAM(kernel, 6)) {                                                \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5}, p6);                                                       \
  }

#define RUX_KERNEL_CLASS_COMPUTE_6(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 6, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1),                    \
                                   RUX_COMPUTE_PARAM(kernel, 2), RUX_COMPUTE_PARAM(kernel, 3),                    \
                                   RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
                                   RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7)) {                  \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6}, p7);                                                   \
  }

#define RUX_KERNEL_CLASS_COMPUTE_7(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 7, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(                                                                               \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                   \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                   \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8)) {                 \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7}, p8);                                               \
  }

#define RUX_KERNEL_CLASS_COMPUTE_8(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 8, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1),                    \
                                   RUX_COMPUTE_PARAM(kernel, 2), RUX_COMPUTE_PARAM(kernel, 3),                    \
                                   RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
                                   RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7),                    \
                                   RUX_COMPUTE_PARAM(kernel, 8), RUX_COMPUTE_PARAM(kernel, 9)) {                  \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8}, p9);                                           \
  }

#define RUX_KERNEL_CLASS_COMPUTE_9(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 9, \
                "input count of " #kernel);                                                                       \
  int32_t jeb_rux_compute_##kernel(                                                                               \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                   \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                   \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                   \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10)) {                                              \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9}, p10);                                      \
  }

#define RUX_KERNEL_CLASS_COMPUTE_10(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 10, \
                "input count of " #kernel);                                                                        \
  int32_t jeb_rux_compute_##kernel(                                                                                \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                    \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                    \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10), RUX_COMPUTE_PARAM(kernel, 11)) {                \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10}, p11);                                  \
  }

#define RUX_KERNEL_CLASS_COMPUTE_11(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 11, \
                "input count of " #kernel);                                                                        \
  int32_t jeb_rux_compute_##kernel(                                                                                \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                    \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                    \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10), RUX_COMPUTE_PARAM(kernel, 11),                  \
      RUX_COMPUTE_PARAM(kernel, 12)) {                                                                             \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11}, p12);                             \
  }

#define RUX_KERNEL_CLASS_COMPUTE_12(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 12, \
                "input count of " #kernel);                                                                        \
  int32_t jeb_rux_compute_##kernel(                                                                                \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                    \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                    \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10), RUX_COMPUTE_PARAM(kernel, 11),                  \
      RUX_COMPUTE_PARAM(kernel, 12), RUX_COMPUTE_PARAM(kernel, 13)) {                                              \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12}, p13);                        \
  }

#define RUX_KERNEL_CLASS_COMPUTE_13(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 13, \
                "input count of " #kernel);                                                                        \
  int32_t jeb_rux_compute_##kernel(                                                                                \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                    \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                    \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10), RUX_COMPUTE_PARAM(kernel, 11),                  \
      RUX_COMPUTE_PARAM(kernel, 12), RUX_COMPUTE_PARAM(kernel, 13), RUX_COMPUTE_PARAM(kernel, 14)) {               \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13}, p14);                   \
  }

#define RUX_KERNEL_CLASS_COMPUTE_14(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 14, \
                "input count of " #kernel);                                                                        \
  int32_t jeb_rux_compute_##kernel(                                                                                \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                    \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                    \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10), RUX_COMPUTE_PARAM(kernel, 11),                  \
      RUX_COMPUTE_PARAM(kernel, 12), RUX_COMPUTE_PARAM(kernel, 13), RUX_COMPUTE_PARAM(kernel, 14),                 \
      RUX_COMPUTE_PARAM(kernel, 15)) {                                                                             \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14}, p15);              \
  }

#define RUX_KERNEL_CLASS_COMPUTE_15(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 15, \
                "input count of " #kernel);                                                                        \
  int32_t jeb_rux_compute_##kernel(                                                                                \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                    \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                    \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10), RUX_COMPUTE_PARAM(kernel, 11),                  \
      RUX_COMPUTE_PARAM(kernel, 12), RUX_COMPUTE_PARAM(kernel, 13), RUX_COMPUTE_PARAM(kernel, 14),                 \
      RUX_COMPUTE_PARAM(kernel, 15), RUX_COMPUTE_PARAM(kernel, 16)) {                                              \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15}, p16);         \
  }

#define RUX_KERNEL_CLASS_COMPUTE_16(kernel, Class)                                                                 \
  static_assert(std::tuple_size<::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>::inputs>::value == 16, \
                "input count of " #kernel);                                                                        \
  int32_t jeb_rux_compute_##kernel(                                                                                \
      RUX_COMPUTE_PARAM(kernel, 0), RUX_COMPUTE_PARAM(kernel, 1), RUX_COMPUTE_PARAM(kernel, 2),                    \
      RUX_COMPUTE_PARAM(kernel, 3), RUX_COMPUTE_PARAM(kernel, 4), RUX_COMPUTE_PARAM(kernel, 5),                    \
      RUX_COMPUTE_PARAM(kernel, 6), RUX_COMPUTE_PARAM(kernel, 7), RUX_COMPUTE_PARAM(kernel, 8),                    \
      RUX_COMPUTE_PARAM(kernel, 9), RUX_COMPUTE_PARAM(kernel, 10), RUX_COMPUTE_PARAM(kernel, 11),                  \
      RUX_COMPUTE_PARAM(kernel, 12), RUX_COMPUTE_PARAM(kernel, 13), RUX_COMPUTE_PARAM(kernel, 14),                 \
      RUX_COMPUTE_PARAM(kernel, 15), RUX_COMPUTE_PARAM(kernel, 16), RUX_COMPUTE_PARAM(kernel, 17)) {               \
    return Class::run_stages(p0, {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16}, p17);    \
  }
