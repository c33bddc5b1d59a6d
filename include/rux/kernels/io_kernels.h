// Compute functions of the buffer, format and data-movement kernels: the run-kernel entry first (null on the
// compute-everything path), then the kernel's tuning records, direct results and system-API record
// as const pointers, and the kernel's parameter record last. 0 on success; any other value is the
// kernel's failure status. Every row of the kernel table dispatches to the compute
// function of its record kernel.
#pragma once

#include <cstdint>

#include "rux/rux_system_api.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp_records.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

// clang-format off
RUX_EXPORT int32_t jeb_rux_compute_call_info(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_call_info_t*, jeb_rux_isp_call_info_t*);
// Takes nothing but the run-kernel entry, as most functions in this header do; the
// vmo_pixprecadapter, espa_psa, packer, padder, pxl_crop and strm_crop families below all have
// this shape.
RUX_EXPORT int32_t jeb_rux_compute_vmo_convert16sto8u(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_convert16sto8u_t*);
// The stills and video croppers read separate tuning records, crop_stills and crop_video.
RUX_EXPORT int32_t jeb_rux_compute_vmo_cropstills(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_crop_stills_t*, jeb_rux_isp_vmo_cropstills_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_cropvideo(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_crop_video_t*, jeb_rux_isp_vmo_cropvideo_t*);
// DPCM decode and encode each have a tuning record of their own, named after the kernel.
RUX_EXPORT int32_t jeb_rux_compute_vmo_dpcm_decode(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_dpcm_decode_t*, jeb_rux_isp_vmo_dpcm_decode_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_dpcm_encode(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_dpcm_encode_t*, jeb_rux_isp_vmo_dpcm_encode_t*);
// isl_inputcrop takes no tuning record, unlike the vmo stills and video croppers above.
RUX_EXPORT int32_t jeb_rux_compute_vmo_isl_inputcrop(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_isl_inputcrop_t*);
// The three vmo_ofa kernels each read their own tuning record, whereas the ofa_1 and ofa_2 kernels
// below all share the media-format record.
RUX_EXPORT int32_t jeb_rux_compute_vmo_ofa_dp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_ofa_dp_t*, jeb_rux_isp_vmo_ofa_dp_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_ofa_mp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_ofa_mp_t*, jeb_rux_isp_vmo_ofa_mp_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_ofa_ppp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_ofa_ppp_t*, jeb_rux_isp_vmo_ofa_ppp_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_paddingsupport(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_padding_support_t*, jeb_rux_isp_vmo_paddingsupport_t*);
// Shares the pixel_formatter tuning record with jeb_rux_compute_pixelformatter; the b and c pixel
// formatters have records of their own.
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixelformatter(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pixel_formatter_t*, jeb_rux_isp_vmo_pixelformatter_t*);
// The vmo_pixprecadapter kernel and the seven suffixed variants after it all take only the entry
// and differ just in their parameter record.
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter_postvcr(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_postvcr_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter_precropstills(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_precropstills_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter_precropvideo(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_precropvideo_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter_precsc2(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_precsc2_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter_pregdc(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_pregdc_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter_prevcud(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_prevcud_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pixprecadapter_prewb(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_pixprecadapter_prewb_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_rynr_collector(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_rynr_collector_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_rynr_splitter(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_rynr_splitter_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_shift14to16bit(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_shift14to16bit_t*);
RUX_EXPORT int32_t jeb_rux_compute_comp_spliter(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_comp_spliter_t*);
// The io_kernel_classes.h class for this kernel takes its signature through decltype. That makes
// this system-API record its one input and the type its copy_settings reads. Decompression below
// has the same shape with its own records.
RUX_EXPORT int32_t jeb_rux_compute_compression(const jeb_isp_vmo_run_kernels*, const jeb_rux_system_api_compression_t*, jeb_rux_isp_compression_t*);
RUX_EXPORT int32_t jeb_rux_compute_crop_sis(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_crop_sis_t*);
// cvt_1_0, dol_mapper, nv12reader and nv12writer back the fixed-setting classes, whose stages
// ignore their inputs. Of these, dol_mapper is the one whose compute function has inputs: a tuning
// record and general data.
RUX_EXPORT int32_t jeb_rux_compute_cvt_1_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_cvt_1_0_t*);
// debug_info, like call_info at the top, reads a tuning record of its own name.
RUX_EXPORT int32_t jeb_rux_compute_debug_info(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_debug_info_t*, jeb_rux_isp_debug_info_t*);
RUX_EXPORT int32_t jeb_rux_compute_decompression(const jeb_isp_vmo_run_kernels*, const jeb_rux_system_api_decompression_t*, jeb_rux_isp_decompression_t*);
// The three DMA croppers (dp, mp, ppp) each read a tuning record of their own, matching the
// suffix.
RUX_EXPORT int32_t jeb_rux_compute_dma_cropper_dp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dma_cropper_dp_t*, jeb_rux_isp_dma_cropper_dp_t*);
RUX_EXPORT int32_t jeb_rux_compute_dma_cropper_mp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dma_cropper_mp_t*, jeb_rux_isp_dma_cropper_mp_t*);
RUX_EXPORT int32_t jeb_rux_compute_dma_cropper_ppp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dma_cropper_ppp_t*, jeb_rux_isp_dma_cropper_ppp_t*);
RUX_EXPORT int32_t jeb_rux_compute_dol_mapper(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dol_mapper_t*, const vuq_general_data_t*, jeb_rux_isp_dol_mapper_t*);
// dol_parser takes only the entry, unlike dol_mapper above.
RUX_EXPORT int32_t jeb_rux_compute_dol_parser(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_dol_parser_t*);
// Reads the vmo_gdc4_2 bits-per-pixel tuning record that jeb_rux_compute_gdc4_2 also takes;
// espa_1_1 below has no input at all.
RUX_EXPORT int32_t jeb_rux_compute_espa_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_gdc4_2_bpp_t*, jeb_rux_isp_espa_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_1_1(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_1_1_t*);
// Among the espa_isa kernels, only the three yuv ones take an input; the bayer, ir_md, sis and wb
// ones take just the entry.
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_bayer_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_isa_bayer_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_ir_md(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_isa_ir_md_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_sis_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_isa_sis_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_sis_b(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_isa_sis_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_wb(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_isa_wb_t*);
// The three espa_isa_yuv kernels share the media-format record. Their classes differ in
// kStreamShift: 0 for a and b, 2 for c. Their per-frame stage receives the inputs, while the
// stream-constant stage does not.
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_yuv_a(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_espa_isa_yuv_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_yuv_b(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_espa_isa_yuv_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_isa_yuv_c(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_espa_isa_yuv_c_t*);
// The espa_psa kernels (1, 4, 5, and c to h) all take only the entry.
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_1(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_4(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_4_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_5(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_5_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_c(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_c_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_d(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_d_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_e(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_e_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_f(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_f_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_g(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_g_t*);
RUX_EXPORT int32_t jeb_rux_compute_espa_psa_h(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_espa_psa_h_t*);
// Takes only the entry. Its class is the one class in io_kernel_classes.h built straight on
// RuxKernelClass instead of on a shared template, with its own check and two stages.
RUX_EXPORT int32_t jeb_rux_compute_input_system_drainer(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_input_system_drainer_t*);
// IoBufferKernel takes its SystemApi type from the first element of the class's Inputs, so this
// system-API record must stay the first argument after the entry; an argument inserted before it
// would change that type.
RUX_EXPORT int32_t jeb_rux_compute_io_buffer(const jeb_isp_vmo_run_kernels*, const jeb_rux_system_api_io_buffer_t*, jeb_rux_isp_io_buffer_t*);
// Same shape as io_buffer, with the 1_1 system-API and parameter records; its class reuses
// IoBufferKernel and so is bound by the same argument order.
RUX_EXPORT int32_t jeb_rux_compute_io_buffer_1_1(const jeb_isp_vmo_run_kernels*, const jeb_rux_system_api_io_buffer_1_1_t*, jeb_rux_isp_io_buffer_1_1_t*);
// The lossy compression and decompression kernels take only the entry, and both stages of their
// classes switch the block off without reading the entry.
RUX_EXPORT int32_t jeb_rux_compute_lossycomp_1_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_lossycomp_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_lossydecomp_1_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_lossydecomp_1_0_t*);
// nv12reader and nv12writer take only the entry and are among the fixed-setting kernels listed
// above.
RUX_EXPORT int32_t jeb_rux_compute_nv12reader(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_nv12reader_t*);
RUX_EXPORT int32_t jeb_rux_compute_nv12writer(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_nv12writer_t*);
// The six ofa_1 and ofa_2 kernels (dp, mp and ppp for each) all read the same media-format record.
RUX_EXPORT int32_t jeb_rux_compute_ofa_1_dp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_ofa_1_dp_t*);
RUX_EXPORT int32_t jeb_rux_compute_ofa_1_mp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_ofa_1_mp_t*);
RUX_EXPORT int32_t jeb_rux_compute_ofa_1_ppp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_ofa_1_ppp_t*);
RUX_EXPORT int32_t jeb_rux_compute_ofa_2_dp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_ofa_2_dp_t*);
RUX_EXPORT int32_t jeb_rux_compute_ofa_2_mp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_ofa_2_mp_t*);
RUX_EXPORT int32_t jeb_rux_compute_ofa_2_ppp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_ofa_2_ppp_t*);
// The packer kernels (isa_bayer_a and isa_yuv a to c) take only the entry.
RUX_EXPORT int32_t jeb_rux_compute_packer_isa_bayer_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_packer_isa_bayer_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_packer_isa_yuv_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_packer_isa_yuv_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_packer_isa_yuv_b(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_packer_isa_yuv_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_packer_isa_yuv_c(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_packer_isa_yuv_c_t*);
// The padder kernels, one bayer and three yuv, take only the entry.
RUX_EXPORT int32_t jeb_rux_compute_padder_bayer_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_padder_bayer_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_padder_yuv_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_padder_yuv_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_padder_yuv_b(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_padder_yuv_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_padder_yuv_c(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_padder_yuv_c_t*);
RUX_EXPORT int32_t jeb_rux_compute_pix_crop_ir_md(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pix_crop_ir_md_t*);
// pixelformatter shares its tuning record with vmo_pixelformatter; pixelformatter_b and
// pixelformatter_c each read their own.
RUX_EXPORT int32_t jeb_rux_compute_pixelformatter(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pixel_formatter_t*, jeb_rux_isp_pixelformatter_t*);
RUX_EXPORT int32_t jeb_rux_compute_pixelformatter_b(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pixel_formatter_b_t*, jeb_rux_isp_pixelformatter_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_pixelformatter_c(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pixel_formatter_c_t*, jeb_rux_isp_pixelformatter_c_t*);
// post_sis, s2v_c and v2s_4 take only the entry, like the vmo_pixprecadapter family.
RUX_EXPORT int32_t jeb_rux_compute_pixprecadapter_post_sis(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pixprecadapter_post_sis_t*);
RUX_EXPORT int32_t jeb_rux_compute_pixprecadapter_s2v_c(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pixprecadapter_s2v_c_t*);
RUX_EXPORT int32_t jeb_rux_compute_pixprecadapter_v2s_4(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pixprecadapter_v2s_4_t*);
// The pxl_crop kernels (bayer_a, psa, sis a and b, yuv a to c) take only the entry.
RUX_EXPORT int32_t jeb_rux_compute_pxl_crop_bayer_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pxl_crop_bayer_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_pxl_crop_psa(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pxl_crop_psa_t*);
RUX_EXPORT int32_t jeb_rux_compute_pxl_crop_sis_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pxl_crop_sis_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_pxl_crop_sis_b(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pxl_crop_sis_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_pxl_crop_yuv_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pxl_crop_yuv_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_pxl_crop_yuv_b(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pxl_crop_yuv_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_pxl_crop_yuv_c(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pxl_crop_yuv_c_t*);
RUX_EXPORT int32_t jeb_rux_compute_spa_sis_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_spa_sis_a_t*);
// The three stream2mmio versions each read a tuning record of their own, named with the same
// suffix.
RUX_EXPORT int32_t jeb_rux_compute_stream2mmio(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_stream2mmio_t*, jeb_rux_isp_stream2mmio_t*);
RUX_EXPORT int32_t jeb_rux_compute_stream2mmio_b(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_stream2mmio_b_t*, jeb_rux_isp_stream2mmio_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_stream2mmio_c(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_stream2mmio_c_t*, jeb_rux_isp_stream2mmio_c_t*);
// The strm_crop kernels for psa (plain, and c to h) and for sis a and b take only the entry.
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_psa(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_psa_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_psa_c(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_psa_c_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_psa_d(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_psa_d_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_psa_e(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_psa_e_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_psa_f(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_psa_f_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_psa_g(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_psa_g_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_psa_h(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_psa_h_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_sis_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_sis_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_strm_crop_sis_b(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_strm_crop_sis_b_t*);
// The last kernel here with a tuning input: vertical_padding_1_0 reads a record of its own name.
RUX_EXPORT int32_t jeb_rux_compute_vertical_padding_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vertical_padding_1_0_t*, jeb_rux_isp_vertical_padding_1_0_t*);
// clang-format on
