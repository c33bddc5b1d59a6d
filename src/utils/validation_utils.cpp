/*
 * Implements the header's range checks with one clamping template for single values and one for
 * arrays, which scans the whole array first and walks it element by element only when the scan
 * finds something out of range. Each public overload forwards to one of these templates and
 * ignores the name.
 */
#include "utils/validation_utils.h"

namespace validation_utils {
namespace {

template <typename T>
inline bool clamp_value(T max, T min, T* value) {
  // Either bound applied turns the result false; the lower-bound test sees the value already
  // lowered by the upper one.
  bool in_range = true;
  if (*value > max) {
    *value = max;
    in_range = false;
  }
  if (*value < min) {
    *value = min;
    in_range = false;
  }
  return in_range;
}

// Whether every element lies within the bounds (a NaN element counts as within them, as in
// clamp_value). No early exit, so the scan vectorises: nearly every array checked is in range.
template <typename T>
inline bool all_in_range(int count, T max, T min, const T* values) {
  unsigned outside = 0;
  for (int i = 0; i < count; ++i)
    outside |= static_cast<unsigned>(values[i] > max) | static_cast<unsigned>(values[i] < min);
  return outside == 0;
}

template <typename T>
inline bool clamp_array(int count, T max, T min, T* values) {
  // The scan compares exactly as clamp_value does, so the loop below runs only when it will clamp
  // at least one element.
  if (all_in_range(count, max, min, values)) return true;
  bool in_range = true;
  // With max 10, min 0 and {5, 12, 20}: 5 passes, 12 becomes 10 and ends the loop, 20 stays as it
  // is, and the result is false.
  for (int i = 0; i < count && in_range; ++i) in_range = clamp_value(max, min, &values[i]);
  return in_range;
}

}  // namespace

// Bounds and value share one type, so T is deduced without mixing signed and unsigned comparisons.
bool ValidateIntValue(int max, int min, int* value, const char*) { return clamp_value(max, min, value); }
bool ValidateIntValue(unsigned int max, unsigned int min, unsigned int* value, const char*) {
  return clamp_value(max, min, value);
}
bool ValidateIntValue(unsigned short max, unsigned short min, unsigned short* value, const char*) {
  return clamp_value(max, min, value);
}
bool ValidateIntValue(short max, short min, short* value, const char*) { return clamp_value(max, min, value); }
bool ValidateFloatValue(float max, float min, float* value, const char*) {
  return clamp_value(max, min, value);
}

bool ValidateIntArrayValue(int count, int max, int min, int* values, const char*) {
  return clamp_array(count, max, min, values);
}
bool ValidateIntArrayValue(int count, unsigned int max, unsigned int min, unsigned int* values, const char*) {
  return clamp_array(count, max, min, values);
}
bool ValidateIntArrayValue(int count, unsigned short max, unsigned short min, unsigned short* values,
                           const char*) {
  return clamp_array(count, max, min, values);
}
bool ValidateIntArrayValue(int count, short max, short min, short* values, const char*) {
  return clamp_array(count, max, min, values);
}
bool ValidateFloatArrayValue(int count, float max, float min, float* values, const char*) {
  return clamp_array(count, max, min, values);
}

}  // namespace validation_utils
