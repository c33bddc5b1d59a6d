/* Frame types: the records the camera control software hands to the library once per frame.
 * They cross the library boundary, so every field sits at a fixed offset (asserted below). */
#ifndef RUX_RUX_TYPES_H
#define RUX_RUX_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Status of the entry points. Kernel compute functions additionally return -1 when they have no
 * output record or the kernel is unknown, so the type is signed. */
typedef int32_t jeb_err;
enum {
  JEB_ERR_NONE = 0,
  JEB_ERR_COMPUTE_ALL = 1, /* failure of the compute-everything path */
  JEB_ERR_GENERAL = 2,     /* wrong record size, failed kernel */
  JEB_ERR_RESOURCE = 4,    /* unknown record identifier or allocation failure */
  JEB_ERR_DATA = 8,        /* malformed data or output buffer too small */
  JEB_ERR_ARGUMENT = 32,   /* missing argument or item not found */
  JEB_ERR_UNSUPPORTED = 64
};

/* Kernel identifier of a run-kernel entry (RUX_KERNEL_IDENTIFIER_COUNT known values, rux_layout.h). */
typedef uint32_t jeb_rux_uuid;

/* Buffer descriptor: the tuning blob and the output buffer. */
typedef struct jeb_binary_data {
  void* data;
  uint32_t size;
  uint8_t reserved_12[4];
} jeb_binary_data;

/* A tuning blob (the `tunings` of a run) is a sequence of records, each starting on an 8-byte
 * boundary from the blob's start: this header, then the tuning record padded with zeros to a
 * multiple of 8 bytes. `size` counts the header too. Identifiers and record sizes are named in
 * rux_identifiers.h (jeb_rux_tuning_<name>, jeb_rux_tuning_size_<name>); the record layouts are
 * the C++ types rux::jeb_rux_algo_<name>_t of rux/records/algo/, their fields in the order and
 * types listed there. */
typedef struct jeb_rux_tuning_record_header {
  uint32_t identifier;
  uint32_t size;
} jeb_rux_tuning_record_header;

/* A crop as four margins in pixels, each cut from its own side of the image (not a rectangle's
 * corners): the kept region spans columns left .. width - right - 1 and rows top ..
 * height - bottom - 1, so {0, 0, 0, 0} keeps the whole image. */
typedef struct jeb_rectangle {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} jeb_rectangle;

/* Widths and heights in pixels, signed. input_crop: the margins cut from the input (jeb_rectangle)
 * before it is scaled to the output size; output_crop: margins of the output, read by gdc5 only. */
typedef struct jeb_isp_vmo_resolution_info {
  int32_t input_width;
  int32_t input_height;
  jeb_rectangle input_crop;
  int32_t output_width;
  int32_t output_height;
  jeb_rectangle output_crop;
} jeb_isp_vmo_resolution_info;

/* A kernel's system-API record travels behind this 4-byte header; the block's size counts it. */
typedef struct jeb_rux_system_api_header {
  uint16_t system_api_uuid;
  uint8_t reserved_2[2];
} jeb_rux_system_api_header;

typedef struct jeb_isp_vmo_system_api {
  void* data;    /* jeb_rux_system_api_header followed by the record, or null */
  uint32_t size; /* bytes, header included */
  uint8_t reserved_12[4];
} jeb_isp_vmo_system_api;

/* One kernel instance of the pipeline. `enable` is the only field the library writes. */
typedef struct jeb_isp_vmo_run_kernels {
  uint8_t reserved_0[4];
  jeb_rux_uuid kernel_uuid;
  int32_t enable;
  uint8_t reserved_12[4];
  /* The kernel's own input and output sizes, or null. The run copies the low 16 bits of
   * input_width and input_height into the record header (of the history's output size when this is
   * null); the scalers, crops, paddings, statistics grids, distortion, defect-pixel and buffer
   * kernels read it. */
  jeb_isp_vmo_resolution_info* resolution_info;
  /* The sensor frame as it reached this kernel (full size, crop margins, size after scaling), or
   * null. Every kernel whose tables follow the image position reads it: lens shading (lsc_1_1,
   * lsc_1_2, vmo_lsc), the radial noise models (bnlm_3_2/3_3, vmo_bnlm, vmo_xnr4, xnr5, tnr5,
   * tnr7, vmo_tnr5v1, mrc_1_0), the defect-pixel and statistics grids, ltm, drc_1, pme_1_0 and the
   * HDR kernels. Without it most of them still succeed with a fallback, silently or with an error
   * line: vmo_lsc logs "error in arguments" and writes bypass, vmo_bnlm assumes a 4208-pixel-wide
   * frame and no radial part, dpc_1_1 answers -1. */
  jeb_isp_vmo_resolution_info* resolution_history;
  /* Four kernel-specific words; a kernel that reads none ignores them. [0]: the frame format code
   * of the formatters, croppers, padders, stream kernels, espa, output scalers and gdc3, and a bit
   * depth or mode selector of acm, bnlm_3_2, gammatm_v3, hdr_blc_1, the linearizations, lsc_1_1,
   * mas, tnr5_2x, tnr5_3, vmo_blc, vmo_csc, vmo_norm_lin, vmo_pafstatistics and vmo_bnlm (0: the
   * luma noise gain comes from the YUV noise model). [1]: the output pack format code (formatters,
   * output scalers, gdc3), the sensor-decompand switch of vmo_norm_lin and vmo_pafstatistics and
   * a bit-depth switch of linearization2_0. [2]: the orientation code or activity flag (formatters,
   * output scalers, gdc3, gdc5, espa_isa_yuv). [3]: the range flag (formatters, gdc5). */
  uint32_t metadata[4];
  /* Bits per pixel of the kernel's input and output (8 to 16), read as signed: 0 or less means "not
   * given" and the kernel takes its depth from its tuning or its default. Read by the raw-domain
   * depth-dependent kernels (hdr_blc_1, hdr_wb_1, dol_lite, linearization, vmo_norm_lin,
   * pafstatistics), the scalers and formatters, gdc3/gdc5, tnr_6_0, tnr_scale_1_0, mrc_1_0 and
   * the io_buffer terminals; tvs_1_0 reads output_bpp as a byte count code (2 or 4). */
  uint32_t input_bpp;
  uint32_t output_bpp;
  uint8_t reserved_56[8];
  jeb_isp_vmo_system_api system_api;
} jeb_isp_vmo_run_kernels;

typedef struct jeb_isp_vmo_program_group {
  uint32_t kernel_count;
  uint8_t reserved_4[4];
  jeb_isp_vmo_run_kernels* run_kernels;
} jeb_isp_vmo_program_group;

/* Records of the other camera libraries that reach the library as direct results. */
typedef struct jeb_qov_sa_results_v1 jeb_qov_sa_results_v1;
typedef struct jeb_qov_hist_weight_grid jeb_qov_hist_weight_grid;
typedef struct jeb_ltm_drc_params jeb_ltm_drc_params;
typedef struct jeb_dvs_morph_table jeb_dvs_morph_table;
typedef struct jeb_ltm_results jeb_ltm_results;
typedef struct vuq_phase_difference_t vuq_phase_difference_t;
typedef struct vuq_general_data_t vuq_general_data_t;
typedef struct jeb_dvs_image_transformation jeb_dvs_image_transformation;
typedef struct vuq_parsed_geometric_distortion2_t vuq_parsed_geometric_distortion2_t;
typedef struct vuq_lateral_chromatic_aberration_correction vuq_lateral_chromatic_aberration_correction;
typedef struct vuq_optomechanics_t vuq_optomechanics_t;
typedef struct jeb_view_t jeb_view_t;
typedef struct jeb_dlexa_results jeb_dlexa_results;
typedef struct vuq_parsed_sensor_decompand_t vuq_parsed_sensor_decompand_t;
typedef struct vuq_parsed_pipe_compand_t vuq_parsed_pipe_compand_t;
typedef struct vuq_parsed_pipe_decompand_t vuq_parsed_pipe_decompand_t;
typedef struct jeb_tnr7_t jeb_tnr7_t;
typedef struct jeb_qov_rgbir_t jeb_qov_rgbir_t;
typedef struct vuq_parsed_cbd_t vuq_parsed_cbd_t;
typedef struct jeb_qov_gbce_results jeb_qov_gbce_results;
typedef struct jeb_qov_scd_results jeb_qov_scd_results;

/* Index of each pointer in jeb_rux_direct_results. */
typedef enum jeb_rux_direct_results_uuid {
  jeb_rux_direct_results_sa_results = 0,
  jeb_rux_direct_results_hist_weight_grid = 1,
  jeb_rux_direct_results_ltm_drc_params = 2,
  jeb_rux_direct_results_dvs_morph_table = 3,
  jeb_rux_direct_results_ltm_results = 4,
  jeb_rux_direct_results_vuq_phase_difference = 5,
  jeb_rux_direct_results_vuq_general_data = 6,
  jeb_rux_direct_results_dvs_image_transformation = 7,
  jeb_rux_direct_results_vuq_geometric_distortion = 8,
  jeb_rux_direct_results_vuq_lateral_chromatic_aberration = 9,
  jeb_rux_direct_results_vuq_optomechanics = 10,
  jeb_rux_direct_results_view = 11,
  jeb_rux_direct_results_dlexa_results = 12,
  jeb_rux_direct_results_vuq_sensor_decompand = 13,
  jeb_rux_direct_results_vuq_pipe_compand = 14,
  jeb_rux_direct_results_vuq_pipe_decompand = 15,
  jeb_rux_direct_results_tnr7 = 16,
  jeb_rux_direct_results_unused_17 = 17,
  jeb_rux_direct_results_rgbir = 18,
  jeb_rux_direct_results_vuq_cbd = 19,
  jeb_rux_direct_results_gbce_results = 20,
  jeb_rux_direct_results_scd_results = 21,
  jeb_rux_direct_results_count = 22
} jeb_rux_direct_results_uuid;

/* The frame's direct results, 22 pointers in the fixed order of jeb_rux_direct_results_uuid.
 * Any of them may be null. Only the view record (index 11) is ever written, by the distortion
 * correction kernels that compute it. */
typedef struct jeb_rux_direct_results {
  const jeb_qov_sa_results_v1* sa_results;
  const jeb_qov_hist_weight_grid* hist_weight_grid;
  const jeb_ltm_drc_params* ltm_drc_params;
  const jeb_dvs_morph_table* dvs_morph_table;
  const jeb_ltm_results* ltm_results;
  const vuq_phase_difference_t* vuq_phase_difference;
  const vuq_general_data_t* vuq_general_data;
  const jeb_dvs_image_transformation* dvs_image_transformation;
  const vuq_parsed_geometric_distortion2_t* vuq_geometric_distortion;
  const vuq_lateral_chromatic_aberration_correction* vuq_lateral_chromatic_aberration;
  const vuq_optomechanics_t* vuq_optomechanics;
  jeb_view_t* view;
  const jeb_dlexa_results* dlexa_results;
  const vuq_parsed_sensor_decompand_t* vuq_sensor_decompand;
  const vuq_parsed_pipe_compand_t* vuq_pipe_compand;
  const vuq_parsed_pipe_decompand_t* vuq_pipe_decompand;
  const jeb_tnr7_t* tnr7;
  const void* unused_17;
  const jeb_qov_rgbir_t* rgbir;
  const vuq_parsed_cbd_t* vuq_cbd;
  const jeb_qov_gbce_results* gbce_results;
  const jeb_qov_scd_results* scd_results;
} jeb_rux_direct_results;

/* One element of the status array that a run fills for every failed kernel. */
typedef struct jeb_rux_kernel_status {
  uint32_t kernel_uuid;
  int32_t status;
} jeb_rux_kernel_status;

#ifdef __cplusplus
} /* extern "C" */
#endif

#ifdef __cplusplus
#define RUX_STATIC_ASSERT static_assert
#else
#define RUX_STATIC_ASSERT _Static_assert
#endif
/* A field of a record another library defines sits at the offset that library gives it. */
#define RUX_FIELD_AT(type, field, offset) \
  RUX_STATIC_ASSERT(offsetof(type, field) == (offset), #type "." #field " offset")

RUX_STATIC_ASSERT(sizeof(jeb_binary_data) == 16, "jeb_binary_data size");
RUX_STATIC_ASSERT(sizeof(jeb_rux_tuning_record_header) == 8, "tuning record header size");
RUX_STATIC_ASSERT(offsetof(jeb_binary_data, data) == 0, "jeb_binary_data.data");
RUX_STATIC_ASSERT(offsetof(jeb_binary_data, size) == 8, "jeb_binary_data.size");
RUX_STATIC_ASSERT(sizeof(jeb_rectangle) == 16, "jeb_rectangle size");
RUX_STATIC_ASSERT(sizeof(jeb_isp_vmo_resolution_info) == 48, "resolution_info size");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_resolution_info, output_crop) == 32, "output_crop");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_resolution_info, input_height) == 4, "input_height");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_resolution_info, input_crop) == 8, "input_crop");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_resolution_info, output_width) == 24, "output_width");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_resolution_info, output_height) == 28, "output_height");
RUX_STATIC_ASSERT(sizeof(jeb_rux_system_api_header) == 4, "system-API header size");
RUX_STATIC_ASSERT(sizeof(jeb_isp_vmo_run_kernels) == 80, "jeb_isp_vmo_run_kernels size");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, kernel_uuid) == 4, "kernel_uuid");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, enable) == 8, "enable");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, resolution_info) == 16, "resolution_info");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, resolution_history) == 24, "resolution_history");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, metadata) == 32, "metadata");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, input_bpp) == 48, "input_bpp");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, output_bpp) == 52, "output_bpp");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, system_api) == 64, "system_api.data");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_run_kernels, system_api) + offsetof(jeb_isp_vmo_system_api, size) == 72,
                  "system_api.size");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_program_group, kernel_count) == 0, "kernel_count");
RUX_STATIC_ASSERT(offsetof(jeb_isp_vmo_program_group, run_kernels) == 8, "run_kernels");
RUX_STATIC_ASSERT(sizeof(jeb_rux_direct_results) == 176, "jeb_rux_direct_results size");
RUX_STATIC_ASSERT(offsetof(jeb_rux_direct_results, vuq_general_data) == 6 * 8, "direct result 6");
RUX_STATIC_ASSERT(offsetof(jeb_rux_direct_results, view) == 11 * 8, "direct result 11");
RUX_STATIC_ASSERT(offsetof(jeb_rux_direct_results, scd_results) == 21 * 8, "direct result 21");
RUX_STATIC_ASSERT(sizeof(jeb_rux_kernel_status) == 8, "jeb_rux_kernel_status size");
RUX_STATIC_ASSERT(offsetof(jeb_rux_kernel_status, status) == 4, "jeb_rux_kernel_status.status");

#endif /* RUX_RUX_TYPES_H */
