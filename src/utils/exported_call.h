// How an exported function answers an exception from inside the library: in practice an
// allocation that failed (a thread's work area, a kept table's build, made on first use). Nothing
// crosses into the caller's code.
//
// Outside a run the function answers the result it reports a failure with (-1 for a compute
// function or a stage, a status for a helper). Inside a run (jeb_rux_run on this thread, whose
// kernels reach these functions too) the exception goes on to the run, which fails the whole
// frame: a kernel's -1 there would become a status and the frame would go on without the memory.
#pragma once

#include <exception>
#include <type_traits>

#include "utils/content_memo.h"

namespace rux {

// body()'s result; `failure` when it throws outside a run.
template <typename Body>
std::invoke_result_t<Body&> failure_on_exception(std::invoke_result_t<Body&> failure, Body&& body) {
  try {
    return body();
  } catch (const std::exception&) {  // not a cancelled thread's unwinding, which goes on
    if (run_epoch() != 0) throw;
    return failure;
  }
}

}  // namespace rux
