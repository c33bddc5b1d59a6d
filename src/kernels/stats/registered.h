// The stats kernels that have joined the dispatch (one include per kernel file header).
#pragma once
#include "kernels/stats/aestatistics_2_0.h"
#include "kernels/stats/aestatistics_2_1.h"
#include "kernels/stats/vmo_aestatistics.h"
