// The records of other camera libraries are public: rux/direct_results/qov.h.
#pragma once

#include "rux/direct_results/qov.h"
