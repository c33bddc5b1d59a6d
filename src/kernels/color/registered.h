// The color kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/color/.
#pragma once

// An X-macro: a user defines a one-argument macro and passes it in, and each entry expands to one
// call of it with the bare kernel name, in the order listed. A name listed twice would therefore
// expand twice. The closing comment lets every entry end in a backslash, so a line can be added or
// removed at the end without touching the one above.
#define RUX_COLOR_KERNELS(X) \
  X(b2i_sie_1_0)             \
  X(b2i_sie_1_1)             \
  X(lca_1_0)                 \
  X(sie_vcsc1_1)             \
  X(vcr3)                    \
  X(vcr_3_1)                 \
  X(vcsc_2_0)                \
  X(vmo_csc)                 \
  X(vmo_csc2)                \
  X(vmo_csc_yuv2rgb)         \
  X(vmo_vcr)                 \
  X(vmo_vcr2)                \
  X(vmo_vcsc)                \
  X(vmo_vcsc_stills)         \
  X(vmo_vcsc_video)          \
  X(sc_iefd)                 \
  X(sc_iefd_v2)              \
  X(cas_1_0)                 \
  X(cas_lite_1_0)            \
  X(see)                     \
  X(see2)                    \
  X(sharpening_1_0)          \
  X(b2i_dm_1_0)              \
  X(vmo_demosaic)            \
  X(acm_1_1)                 \
  X(vmo_acm)                 \
  X(vmo_ccm)                 \
  X(vmo_3a_ccm)              \
  X(ccm_3a_2_0)              \
  X(gammatm_v3)              \
  X(vmo_gammatm)             \
  X(ltm_de_gamma_1_0)        \
  X(tm_app)                  \
  X(ltm_cd_1_0)              \
  X(ltm_fd_1_0)              \
  X(ltm_vrt_ctrl)            \
  X(vltm_1_0)                \
  X(glim_1_0)                \
  X(glim_2_0)                \
  X(gltm_1_0)                \
  X(gltm_2_0)                \
  X(drc_1)                   \
  X(drc_2)                   \
  X(gammastar_1)             \
  X(dehaze_1_0)              \
  /* end of list */
