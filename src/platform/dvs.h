// The records of other camera libraries are public: rux/direct_results/dvs.h.
#pragma once

#include "rux/direct_results/dvs.h"
