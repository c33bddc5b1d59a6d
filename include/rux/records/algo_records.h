// Every algorithm input (tuning) record type, rux::jeb_rux_algo_<name>_t, with its init and
// Validate. The registry of the types (identifiers, table order) is rux/records/algo_registry.h.
#pragma once

#include "rux/records/algo/b2i.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/algo/tone.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/algo/xnr5_passthrough.h"
