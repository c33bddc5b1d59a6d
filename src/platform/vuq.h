// The records of other camera libraries are public: rux/direct_results/vuq.h.
#pragma once

#include "rux/direct_results/vuq.h"
