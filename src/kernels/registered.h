// Every kernel that has joined the dispatch: each group's list of registering headers.
#pragma once

#include "kernels/color/registered.h"
#include "kernels/geometry/registered.h"
#include "kernels/io/registered.h"
#include "kernels/nr/registered.h"
#include "kernels/raw/registered.h"
#include "kernels/stats/registered.h"
