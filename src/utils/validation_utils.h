// Clamp-and-report range checks under every record validation.
//
// Each check takes the upper bound first, then the lower bound, then the value (or the count and
// the array), then the field's name, which is accepted for the callers' readability and not used.
// An out-of-range value is clamped in place; the result is true only when nothing changed. The
// upper bound is tested first, so bounds with max below min leave every value at min.
#pragma once

namespace validation_utils {

bool ValidateIntValue(int max, int min, int* value, const char* name);
bool ValidateIntValue(unsigned int max, unsigned int min, unsigned int* value, const char* name);
bool ValidateIntValue(unsigned short max, unsigned short min, unsigned short* value, const char* name);
bool ValidateIntValue(short max, short min, short* value, const char* name);
// NaN values pass unchanged (neither comparison holds); a NaN bound is never applied.
bool ValidateFloatValue(float max, float min, float* value, const char* name);

// Array checks stop at the first out-of-range element: later elements are neither tested nor
// clamped. A count of 0 or less passes without reading the array.
bool ValidateIntArrayValue(int count, int max, int min, int* values, const char* name);
bool ValidateIntArrayValue(int count, unsigned int max, unsigned int min, unsigned int* values,
                           const char* name);
bool ValidateIntArrayValue(int count, unsigned short max, unsigned short min, unsigned short* values,
                           const char* name);
bool ValidateIntArrayValue(int count, short max, short min, short* values, const char* name);
bool ValidateFloatArrayValue(int count, float max, float min, float* values, const char* name);

}  // namespace validation_utils
