/*
 * Writes the general data fields as "name = value" lines under a [vuq_general_data] heading into
 * vuq_debug_data.txt, replacing any earlier file.
 */
#include "run/data_exporter.h"

#include <cstdio>

namespace data_exporter {

void jeb_export_vuq_general_data_results(vuq_general_data_t& data) {
  std::FILE* file = std::fopen("vuq_debug_data.txt", "w");
  // An open failure is silent: nothing is written and the caller is not told.
  if (file == nullptr) return;
  std::fprintf(file, "[vuq_general_data]\n");
  std::fprintf(file, "bit_depth = %u\n", static_cast<unsigned>(data.bit_depth));
  std::fprintf(file, "bit_depth_packed = %u\n", static_cast<unsigned>(data.bit_depth_packed));
  std::fprintf(file, "color_order = %u\n", static_cast<unsigned>(data.color_order));
  std::fprintf(file, "height = %u\n", static_cast<unsigned>(data.height));
  std::fprintf(file, "width = %u\n", static_cast<unsigned>(data.width));
  std::fprintf(file, "single_exposure_bit_depth = %u\n", static_cast<unsigned>(data.single_exposure_bit_depth));
  std::fprintf(file, "sve_pattern = ");
  // Sixteen pattern values go on one line, with a comma before each value except the first.
  for (int i = 0; i < 16; ++i) {
    std::fprintf(file, i == 0 ? "%u" : ",%u", static_cast<unsigned>(data.sve_pattern[i]));
  }
  std::fprintf(file, "\n");
  std::fclose(file);
}

}  // namespace data_exporter
