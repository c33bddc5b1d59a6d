// The io kernels that have joined the dispatch (one include per kernel file header).
#pragma once
#include "kernels/io/call_info.h"
