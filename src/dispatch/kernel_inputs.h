// Where a kernel's inputs come from, by their declared type: a tuning record from its record slot,
// a direct result from the structure's copy of the frame's direct results, a system-API record from
// the run-kernel entry's block. The generated dispatch and the kernel-class stage drivers both fetch
// their arguments through these.
#pragma once

#include <cstdint>
#include <type_traits>

#include "dispatch/system_api.h"
#include "platform/jeb_log.h"
#include "rux/kernel_class/kernel_signature.h"
#include "rux/rux_structure.h"

namespace rux {

// The direct results by type: each record type a kernel can take from the frame's direct results
// names its member of jeb_rux_direct_results (index 17 carries nothing).
#define RUX_DIRECT_RESULT_MEMBERS(X)                                               \
  X(jeb_qov_sa_results_v1, sa_results)                                             \
  X(jeb_qov_hist_weight_grid, hist_weight_grid)                                    \
  X(jeb_ltm_drc_params, ltm_drc_params)                                            \
  X(jeb_dvs_morph_table, dvs_morph_table)                                          \
  X(jeb_ltm_results, ltm_results)                                                  \
  X(vuq_phase_difference_t, vuq_phase_difference)                                  \
  X(vuq_general_data_t, vuq_general_data)                                          \
  X(jeb_dvs_image_transformation, dvs_image_transformation)                        \
  X(vuq_parsed_geometric_distortion2_t, vuq_geometric_distortion)                  \
  X(vuq_lateral_chromatic_aberration_correction, vuq_lateral_chromatic_aberration) \
  X(vuq_optomechanics_t, vuq_optomechanics)                                        \
  X(jeb_view_t, view)                                                              \
  X(jeb_dlexa_results, dlexa_results)                                              \
  X(vuq_parsed_sensor_decompand_t, vuq_sensor_decompand)                           \
  X(vuq_parsed_pipe_compand_t, vuq_pipe_compand)                                   \
  X(vuq_parsed_pipe_decompand_t, vuq_pipe_decompand)                               \
  X(jeb_tnr7_t, tnr7)                                                              \
  X(jeb_qov_rgbir_t, rgbir)                                                        \
  X(vuq_parsed_cbd_t, vuq_cbd)                                                     \
  X(jeb_qov_gbce_results, gbce_results)                                            \
  X(jeb_qov_scd_results, scd_results)

template <typename T>
struct direct_result_member;
#define RUX_DIRECT_RESULT_MEMBER(type, field)                      \
  template <>                                                      \
  struct direct_result_member<type> {                              \
    static constexpr auto member = &jeb_rux_direct_results::field; \
  };
RUX_DIRECT_RESULT_MEMBERS(RUX_DIRECT_RESULT_MEMBER)
#undef RUX_DIRECT_RESULT_MEMBER

template <typename T, typename = void>
struct is_system_api_record : std::false_type {};
template <typename T>
struct is_system_api_record<T, std::void_t<decltype(system_api_info<T>::uuid)>> : std::true_type {};

// How a system-API block that does not fit is reported: the generated dispatch is silent about a
// wrong size, the kernel-class stage drivers say so.
enum class SystemApiCheck { kDispatch, kStageDriver };

// The record inside the entry's system-API block, or null when the block is missing, has another
// size or carries another identifier (the last logged). A block whose size fits but whose data
// pointer is null counts as missing.
template <typename Record>
const Record* system_api_record(const jeb_isp_vmo_run_kernels* run_kernel, SystemApiCheck check) {
  using info = system_api_info<Record>;
  if (run_kernel == nullptr) return nullptr;
  if (run_kernel->system_api.size != info::size) {
    if (check == SystemApiCheck::kStageDriver) {
      jeb_log(0, "%s (uuid:%ld): run_kernels->system_api.size(%ld) != sizeof(jeb_rux_system_api_%s_t) (%ld)\n",
              info::name, static_cast<long>(run_kernel->kernel_uuid), static_cast<long>(run_kernel->system_api.size),
              info::name, static_cast<long>(info::size - 4));
    }
    return nullptr;
  }
  if (run_kernel->system_api.data == nullptr) return nullptr;
  uint16_t found;
  __builtin_memcpy(&found, run_kernel->system_api.data, sizeof found);
  if (found != info::uuid) {
    jeb_log(0, "%s (uuid:%ld): run_kernel system_api UUID (%ld) is different than that kernel system_api UUID (%ld)\n",
            info::name, static_cast<long>(run_kernel->kernel_uuid), static_cast<long>(found),
            static_cast<long>(info::uuid));
    return nullptr;
  }
  return reinterpret_cast<const Record*>(static_cast<const char*>(run_kernel->system_api.data) + 4);
}

// One input argument of declared type `const T*`, fetched from the structure (or the entry).
template <typename T>
const T* fetch_input(const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* run_kernel,
                     SystemApiCheck check) {
  if constexpr (is_algo_record<T>::value) {
    return static_cast<const T*>(structure->algo_record_slots[algo_record_info<T>::row]);
  } else if constexpr (is_system_api_record<T>::value) {
    return system_api_record<T>(run_kernel, check);
  } else {
    return structure->direct_results.*direct_result_member<T>::member;
  }
}

}  // namespace rux
