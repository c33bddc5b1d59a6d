#include "run/record_mapping.h"

#include "callbacks/rux_holders.h"
#include "layout/identifier_lookup.h"
#include "run/blob_reader.h"

namespace {

constexpr int payload_length_of(int record_size) { return (record_size + 7) & ~7; }

}  // namespace

void jeb_rux_run_reset_autogen(jeb_rux_structure* structure) {
#define RUX_RESET_SLOT(name, uuid, size) \
  structure->algo_record_slots[rux::jeb_rux_algo_row_##name] = &structure->algo_record_defaults.name;
  RUX_ALGO_RECORD_TABLE(RUX_RESET_SLOT)
#undef RUX_RESET_SLOT
}

namespace {

// Identifier and size of the tuning record type of each row (the table lists them in row order).
#define RUX_ID_ROW(name, uuid, bytes) uuid,
constexpr uint32_t kRecordIds[rux::jeb_rux_algo_row_count] = {RUX_ALGO_RECORD_TABLE(RUX_ID_ROW)};
#undef RUX_ID_ROW
#define RUX_SIZE_ROW(name, uuid, bytes) bytes,
constexpr int kRecordSizes[rux::jeb_rux_algo_row_count] = {RUX_ALGO_RECORD_TABLE(RUX_SIZE_ROW)};
#undef RUX_SIZE_ROW
constexpr rux::IdentifierLookup<512> kRows(kRecordIds, rux::jeb_rux_algo_row_count);
static_assert(kRows.finds_each_at_its_index(kRecordIds, rux::jeb_rux_algo_row_count), "distinct identifiers");

// Row and size of the tuning record type of an identifier; false for an identifier of no type.
bool row_and_size(uint32_t identifier, int& row, int& size) {
  row = kRows.find(identifier);
  if (row < 0) return false;
  size = kRecordSizes[row];
  return true;
}

}  // namespace

jeb_err jeb_rux_run_map_autogen(jeb_rux_structure* structure, int identifier, int payload_length, const char* payload) {
  int row;
  int size;
  if (!row_and_size(static_cast<uint32_t>(identifier), row, size)) return JEB_ERR_RESOURCE;
  if (payload_length != payload_length_of(size)) return JEB_ERR_GENERAL;
  // Records are used in place: the run and the subset clamps adjust a few fields in the blob.
  structure->algo_record_slots[row] = const_cast<char*>(payload);
  return JEB_ERR_NONE;
}

jeb_err jeb_rux_run_parse(jeb_rux_structure* structure, const jeb_binary_data* blob) {
  if (structure == nullptr || blob == nullptr) return JEB_ERR_ARGUMENT;
  return rux::walk_blob(blob, [structure](int identifier, int length, char* payload) {
    jeb_rux_run_map_autogen(structure, identifier, length, payload);
  });
}

jeb_err rux::map_tunings(jeb_rux_structure* structure, RuxInputData* input, const jeb_binary_data* blob) {
  if (structure == nullptr || input == nullptr || blob == nullptr) return JEB_ERR_ARGUMENT;
  // A blob without records to walk leaves the holder as it was.
  if (blob->data != nullptr && blob->size != 0) input->clearTunings();
  return rux::walk_blob(blob, [structure, input](int identifier, int length, char* payload) {
    int row;
    int size;
    if (!row_and_size(static_cast<uint32_t>(identifier), row, size)) return;
    // The holder keeps the first record of an identifier, whatever its length; the structure the
    // last one of exactly its type's length.
    input->offerTuning(row, payload, static_cast<uint32_t>(length));
    if (length == payload_length_of(size)) structure->algo_record_slots[row] = payload;
  });
}
