// The tetragon table builds of every record type from the identity grid.
#include "kernels/geometry/gdc_tetragon_builder.h"

namespace rux::gdc_tetragons {

RUX_GDC_BUILD_TABLES(template, IdentitySource)

}  // namespace rux::gdc_tetragons
