// Kernel parameter record types, second half (the first is in isp_records.h), one header per family:
// noise reduction, colour, tone and detail, data movement, raw-domain and geometry records.
#pragma once

#include "rux/records/isp/xnr5.h"
#include "rux/records/isp/tnr5.h"
#include "rux/records/isp/tnr6_7.h"
#include "rux/records/isp/csc.h"
#include "rux/records/isp/ltm_drc.h"
#include "rux/records/isp/iefd.h"
#include "rux/records/isp/sharpening_tone.h"
#include "rux/records/isp/yuv_nr.h"
#include "rux/records/isp/nrf.h"
#include "rux/records/isp/precision_adapters.h"
#include "rux/records/isp/crop_pad_pack.h"
#include "rux/records/isp/formatters.h"
#include "rux/records/isp/compression_stream.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "rux/records/isp/defect_gen2.h"
#include "rux/records/isp/sve.h"
#include "rux/records/isp/rgb_ir.h"
#include "rux/records/isp/disparity_depth.h"
#include "rux/records/isp/multi_frame.h"
#include "rux/records/isp/resample_motion.h"
