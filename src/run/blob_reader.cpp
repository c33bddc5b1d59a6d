/*
 * Passes each framed blob record to the callback, skipping the call when the callback is empty,
 * and returns walk_blob's code.
 */
#include "run/blob_reader.h"

jeb_err jeb_rux_parse_binary_data(const jeb_binary_data* blob, std::function<void(int, int, char*)> callback) {
  return rux::walk_blob(blob, [&callback](int identifier, int length, char* payload) {
    if (callback) callback(identifier, length, payload);
  });
}
