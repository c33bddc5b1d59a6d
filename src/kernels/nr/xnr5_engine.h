// The shared engine of the five-band YUV noise reducers xnr_5_1 and xnr_5_2: the band layout and
// fixed registers written once per stream, and the per-frame noise models (SNR modulation ramps,
// gray-level curves, chroma suppression, radial terms, log weights and the base functions of
// every band and plane). Each function exists for the two record pairs (xnr5_1 tuning with the
// xnr_5_1 record, xnr5_2 tuning with the xnr_5_2 record); both read and write by field name.
#pragma once

#include <cstdint>

#include "rux/direct_results/misc.h"
#include "rux/direct_results/qov.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernel_class/rux_kernel.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp_records.h"

namespace xnr5_common {

// Band layout from the filter sizes, bypass switches, the fixed up-sampler, IIR and DC-DC
// registers, base function "c" and the colour-dependent terms. `algo` and `record` are required.
template <typename Algo, typename Record>
void jeb_rux_compute_xnr_5_common_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Algo& algo,
                                                  Record* record);

// SNR-modulation ramps, gray-level gain curves and chroma-suppression switches.
template <typename Algo, typename Record>
void calc_snrm_params_all(const Algo& algo, Record* record);

// Optical-centre offsets of every band and the radial gain curve fitted to the shading table; sets
// the output's update flag. The history must be usable (non-null, cropped input size above 0).
template <typename Record>
void calc_radial_xnr_params(const jeb_isp_vmo_resolution_info& history, int32_t radial_gain,
                            const rux::jeb_rux_algo_shading_table_t* shading_table, Record* record,
                            rux::RuxOutputObject* output);

// Base functions "b" and "c" := "a" for hf, mf, lf and vlf; sets the output's update flag.
template <typename Record>
void copy_noisemodel_to_BC(Record* record, rux::RuxOutputObject* output);

// The per-frame stage. -1 (nothing written) when algo, output, its record or run_kernels is null,
// when the entry's resolution history is missing or its cropped input is empty, or on the
// multi-exposure path without white-balance gains; else 0. plc_adaptation, rgbir and gbce only
// enable chroma gain adaptations; `normalize` is the curve fits' normalisation switch.
template <typename Algo, typename Record>
int jeb_rux_compute_xnr_5_1_user_input_Rux(
    const jeb_isp_vmo_run_kernels* run_kernel, const Algo* algo,
    const rux::jeb_rux_algo_xnr5_plc_adaptation_t* plc_adaptation,
    const rux::jeb_rux_algo_shading_table_t* shading_table, const vuq_general_data_t* general_data,
    const rux::jeb_rux_algo_exposure_parameters_t* exposure, const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains,
    const rux::jeb_rux_algo_dol_1_0_t* dol, const jeb_dlexa_results* dlexa_results, const jeb_qov_rgbir_t* rgbir,
    const jeb_qov_gbce_results* gbce, Record* record, rux::RuxOutputObject* output, bool normalize);

// Every band works on the output frame of the history.
template <typename Record>
void set_frame_sizes(const jeb_isp_vmo_resolution_info& history, Record* r) {
  r->top_frame_width = r->vhf_frame_width = r->hf_frame_width = r->mf_frame_width = r->lf_frame_width =
      r->vlf_frame_width = history.output_width;
  r->top_frame_height = r->vhf_frame_height = r->hf_frame_height = r->mf_frame_height = r->lf_frame_height =
      r->vlf_frame_height = history.output_height;
}

// True when the history can be read: non-null with a cropped input of at least one pixel per axis.
bool usable_history(const jeb_isp_vmo_resolution_info* history);

}  // namespace xnr5_common
