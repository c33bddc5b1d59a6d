// The raw kernels that have joined the dispatch (one include per kernel file header).
#pragma once

#include "kernels/raw/burst_isp.h"
#include "kernels/raw/lsc_1_1.h"
#include "kernels/raw/lsc_1_2.h"
#include "kernels/raw/vmo_lsc.h"
