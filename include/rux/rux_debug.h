// Debugging aid: writes the general sensor data of a run to "vuq_debug_data.txt" in the current
// directory, so the sensor description a run used can be inspected. Nothing in the library calls it.
#pragma once

#include "rux/rux_export.h"
#include "rux/rux_types.h"

namespace data_exporter {

// Replaces the file's contents; a file that cannot be written is silently skipped.
RUX_EXPORT void jeb_export_vuq_general_data_results(vuq_general_data_t& data);

}  // namespace data_exporter
