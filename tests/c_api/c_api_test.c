/* The entry points as a C caller sees them: rux.h compiles as C11 and the library links and runs
 * from a C program. One frame with a program group of one kernel, then the records it wrote are
 * read back through the record header type. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rux/rux.h"
#include "rux/utils/c_utils.h"
#include "rux/utils/cfa_pattern.h"

static int failures = 0;

#define EXPECT(condition)                                                     \
  do {                                                                        \
    if (!(condition)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                             \
    }                                                                         \
  } while (0)

enum {
  kCallInfoUuid = 28030, /* leads every run with a group, 8-byte record */
  kAcmUuid = 13026,      /* acm_1_1, 2208-byte record */
  kCallInfoRecordSize = 32,
  kAcmRecordSize = 2232
};

int main(void) {
  char version[32];
  snprintf(version, sizeof version, "%d.%d.%d", RUX_VERSION_MAJOR, RUX_VERSION_MINOR, RUX_VERSION_PATCH);
  EXPECT(strcmp(version, RUX_VERSION_STRING) == 0);

  jeb_rux_handle* handle = jeb_rux_init();
  EXPECT(handle != NULL);
  if (handle == NULL) return 1;

  EXPECT(jeb_rux_get_output_size(NULL) == RUX_FULL_OUTPUT_SIZE);

  jeb_isp_vmo_run_kernels entry;
  memset(&entry, 0, sizeof entry);
  entry.kernel_uuid = kAcmUuid;
  entry.enable = 1;
  jeb_isp_vmo_program_group group;
  memset(&group, 0, sizeof group);
  group.kernel_count = 1;
  group.run_kernels = &entry;
  const uint32_t size = jeb_rux_get_output_size(&group);
  EXPECT(size == kCallInfoRecordSize + kAcmRecordSize);

  /* uint64_t elements keep the records 8-byte aligned. */
  uint64_t* buffer = (uint64_t*)calloc(size / 8, sizeof(uint64_t));
  EXPECT(buffer != NULL);
  if (buffer == NULL) return 1;
  jeb_binary_data output = {buffer, size, {0}};
  jeb_rux_direct_results results;
  memset(&results, 0, sizeof results);
  jeb_rux_kernel_status statuses[1];
  uint32_t status_count = 0;
  EXPECT(jeb_rux_run(handle, NULL, &output, &group, &results, statuses, &status_count) == JEB_ERR_NONE);
  EXPECT(output.size == size);
  EXPECT(status_count <= 1);

  const unsigned char* bytes = (const unsigned char*)buffer;
  jeb_rux_record_header header;
  memcpy(&header, bytes, sizeof header);
  EXPECT(header.kernel_uuid == kCallInfoUuid);
  EXPECT(header.record_size == kCallInfoRecordSize);
  EXPECT(header.updated == 1);
  memcpy(&header, bytes + kCallInfoRecordSize, sizeof header);
  EXPECT(header.kernel_uuid == kAcmUuid);
  EXPECT(header.record_size == kAcmRecordSize);
  EXPECT(header.updated == 1);
  EXPECT(header.enable == 1);

  /* One call into the utility layer with C linkage: GRBG has red at column 1 of row 0. */
  color_order_positions positions;
  memset(&positions, 0, sizeof positions);
  EXPECT(check_color_order(0, &positions) == 0);
  EXPECT(positions.r.x == 1 && positions.r.y == 0);

  free(buffer);
  EXPECT(jeb_rux_deinit(handle) == JEB_ERR_NONE);
  if (failures != 0) {
    fprintf(stderr, "%d check(s) failed\n", failures);
    return 1;
  }
  return 0;
}
