// Square-root compression of the HDR path (hdr_sqrtcomp_2): one switch, on when the kernel and
// its tuning both ask for it.
#include "platform/jeb_log.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/linearization.h"

int32_t jeb_rux_compute_hdr_sqrtcomp_2(const jeb_isp_vmo_run_kernels* run_kernel,
                                       const rux::jeb_rux_algo_hdr_sqrtcomp_2_t* hdr_sqrtcomp_2,
                                       jeb_rux_isp_hdr_sqrtcomp_2_t* record) {
  if (record == nullptr || hdr_sqrtcomp_2 == nullptr || run_kernel == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: HDR_SQRTComp_2 ERROR: Necessary input not provided!");
    return -1;
  }
  record->noSQRTcomp = (run_kernel->enable != 0 && hdr_sqrtcomp_2->SQRTcomp_enable != 0) ? 0 : 1;
  return 0;
}
