/*
 * Runs each row of the kernel table over a structure's ISP output slots, skipping null slots, and
 * calls that kernel's validate, default or no-op overload on each present record. Validation stops
 * at the first record that fails.
 */
#include "rux/records/isp_records.h"
#include "rux/records/isp_walkers.h"
#include "rux/rux_kernel_table.h"
#include "rux/rux_structure.h"

// Casts the slot's pointer to the record type of the table row's kernel, so each slot must hold
// that kernel's record.
#define RUX_RECORD_AT(slot, kernel) static_cast<jeb_rux_isp_##kernel##_t*>(structure->isp_output_slots[slot])

bool validate_rux_output(const jeb_rux_structure* structure) {
#define RUX_VALIDATE_SLOT(slot, uuid, name, kernel) \
  if (structure->isp_output_slots[slot] != nullptr && !Validate_##kernel(RUX_RECORD_AT(slot, kernel))) return false;
  // Returns false at the first failing slot and leaves later slots unchecked; a structure with
  // every slot null passes.
  RUX_KERNEL_TABLE(RUX_VALIDATE_SLOT)
#undef RUX_VALIDATE_SLOT
  return true;
}

void set_defaults(jeb_rux_structure* structure) {
#define RUX_DEFAULT_SLOT(slot, uuid, name, kernel) \
  if (structure->isp_output_slots[slot] != nullptr) set_default_values(RUX_RECORD_AT(slot, kernel));
  RUX_KERNEL_TABLE(RUX_DEFAULT_SLOT)
#undef RUX_DEFAULT_SLOT
}

void set_ineffective(jeb_rux_structure* structure) {
#define RUX_NOOP_SLOT(slot, uuid, name, kernel) \
  if (structure->isp_output_slots[slot] != nullptr) set_ineffective_values(RUX_RECORD_AT(slot, kernel));
  RUX_KERNEL_TABLE(RUX_NOOP_SLOT)
#undef RUX_NOOP_SLOT
}
