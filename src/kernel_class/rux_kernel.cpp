/*
 * Out-of-line bodies for the kernel base's constructor and destructor, and for the output object's
 * hardware-section queries, which report zero.
 */
#include "rux/kernel_class/rux_kernel.h"

namespace rux {

RuxKernel::RuxKernel() : mFirstRun(true) {}

RuxKernel::~RuxKernel() {}

uint32_t RuxOutputObject::getNumHwSections(jeb_wug_hw_terminal_types) { return 0; }

uint32_t RuxOutputObject::getHwSectionSize(jeb_wug_hw_terminal_types, unsigned int) { return 0; }

}  // namespace rux
