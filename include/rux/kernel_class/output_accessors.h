// Accessor pairs of the output classes that expose their record field by field.
//
// Expanding a record's field list with these row macros inside an output class (RUX_KERNEL_OUTPUT
// of that record) gives one pair of virtual operations per field, in record order, setter first:
//   local_hw_set_<field>(value)                 a hook with no effect, for derived classes
//   local_hw_get_<field>()                      the field's current value in the record
// and for an array field
//   local_hw_set_array_<field>(value, index)    the hook
//   local_hw_get_array_<field>(index)           element `index` of the field
// The value type is the field's own (unsigned fields give unsigned values). A getter answers 0
// while the object has no record, and for an index past the array's end, rather than reading
// outside the record.
#pragma once

#define RUX_OUTPUT_ACCESSOR_S(type, name, ...) \
  virtual void local_hw_set_##name(type) {}    \
  virtual type local_hw_get_##name() const { return record() != nullptr ? record()->name : type{}; }

#define RUX_OUTPUT_ACCESSOR_A(type, name, count, ...)                                                        \
  virtual void local_hw_set_array_##name(type, unsigned int) {}                                              \
  virtual type local_hw_get_array_##name(unsigned int index) const {                                         \
    return record() != nullptr && index < static_cast<unsigned int>(count) ? record()->name[index] : type{}; \
  }

// Companions for field lists repeated inside another record (RUX_REC_WITHOUT_NOOP).
#define RUX_OUTPUT_ACCESSOR_S_NO_NOOP RUX_OUTPUT_ACCESSOR_S
#define RUX_OUTPUT_ACCESSOR_A_NO_NOOP RUX_OUTPUT_ACCESSOR_A

// The accessor pairs of every field of FIELDS, a record field list S(type, name, ...) /
// A(type, name, count, ...).
#define RUX_OUTPUT_ACCESSORS(FIELDS) FIELDS(RUX_OUTPUT_ACCESSOR_S, RUX_OUTPUT_ACCESSOR_A)
