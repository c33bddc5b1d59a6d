// Every kernel parameter record type, one header per family.
#pragma once

#include "rux/records/isp/buffers.h"
#include "rux/records/isp/black_level_wb.h"
#include "rux/records/isp/linearization.h"
#include "rux/records/isp/lens_shading.h"
#include "rux/records/isp/defect_pixel.h"
#include "rux/records/isp/bayer_nr.h"
#include "rux/records/isp/demosaic.h"
#include "rux/records/isp/color_correction.h"
#include "rux/records/isp/gamma_tone.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "rux/records/isp/awb_hdr_stats.h"
#include "rux/records/isp/gdc.h"
#include "rux/records/isp/scalers.h"
#include "rux/records/isp/exposure_merge.h"
