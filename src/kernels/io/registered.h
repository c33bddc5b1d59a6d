// The io kernels that have joined the dispatch (one include per kernel file header).
#pragma once
#include "kernels/io/call_info.h"
#include "kernels/io/io_buffer.h"
#include "kernels/io/io_buffer_1_1.h"
