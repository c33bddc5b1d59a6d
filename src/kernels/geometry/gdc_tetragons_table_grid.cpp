// The tetragon table builds of every record type from grids read from a morph table.
#include "kernels/geometry/gdc_tetragon_builder.h"

namespace rux::gdc_tetragons {

RUX_GDC_BUILD_TABLES(template, TableSource)

}  // namespace rux::gdc_tetragons
