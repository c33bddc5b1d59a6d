// The logging stand-in and the other camera libraries' records (public: rux/direct_results.h) in
// one include.
#pragma once

#include "platform/jeb_log.h"
#include "rux/direct_results.h"
