// The nr kernels that have joined the dispatch (one include per kernel file header).
#pragma once
