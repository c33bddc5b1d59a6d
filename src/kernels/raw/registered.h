// The raw kernels that have joined the dispatch (one include per kernel file header).
#pragma once
#include "kernels/raw/hdr_blc_1.h"
#include "kernels/raw/ldr_blc_1.h"
#include "kernels/raw/vmo_blc.h"
#include "kernels/raw/vmo_blc_b.h"
#include "kernels/raw/vmo_blc_c.h"
#include "kernels/raw/vmo_gridbaseob.h"
#include "kernels/raw/vmo_gridbaseob_b.h"
#include "kernels/raw/vmo_gridbaseob_c.h"
