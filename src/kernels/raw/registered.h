// The raw kernels that have joined the dispatch (one include per kernel file header).
#pragma once
#include "kernels/raw/hdr_wb_1.h"
#include "kernels/raw/ldr_wb_1.h"
#include "kernels/raw/vmo_wb.h"
#include "kernels/raw/vmo_wb_stills.h"
#include "kernels/raw/wb_1_1.h"
#include "kernels/raw/wb_sis.h"
#include "kernels/raw/burst_isp.h"
#include "kernels/raw/lsc_1_1.h"
#include "kernels/raw/lsc_1_2.h"
#include "kernels/raw/vmo_lsc.h"
