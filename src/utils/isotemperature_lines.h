// Robertson's isotemperature lines (1968) in CIE 1960 UCS, the table behind xy_to_cct.
#pragma once

namespace rux::c_utils {

struct IsotemperatureLine {
  float mired;  // reciprocal temperature, 10^6 / K
  float u;      // point on the Planckian locus
  float v;
  float t;      // slope of the isotemperature line
  float n;      // 1 / sqrt(1 + t^2): turns a distance along v into one across the line
};

constexpr int kIsotemperatureLineCount = 31;
extern const IsotemperatureLine kIsotemperatureLines[kIsotemperatureLineCount];

}  // namespace rux::c_utils
