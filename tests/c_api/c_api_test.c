/* The smallest C caller of the library, written from the public headers alone: a tuning blob of
 * three records, a group of three kernels of the raw pipeline with the sensor's general data as
 * their direct result, three frames on one handle with one tuning value changed between them, and
 * the registers read back by field name. Every identifier, size and layout comes from the public
 * headers (rux_identifiers.h, the record headers, the direct-result headers); the program is C11,
 * compiled with -Wpedantic -Werror, and links only the shared library. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rux/direct_results.h"
#include "rux/records/isp_records.h"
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

/* The blob: records one after another, 8-byte aligned, each a header and the record padded to 8.
 * uint64_t words keep the blob aligned. */
typedef struct blob {
  uint64_t words[64];
  size_t bytes;
} blob;

/* Appends a record and answers where its payload starts. */
static void* add_record(blob* b, uint32_t identifier, uint32_t record_size) {
  const uint32_t padded = (record_size + 7u) & ~7u;
  jeb_rux_tuning_record_header header;
  char* at = (char*)b->words + b->bytes;
  header.identifier = identifier;
  header.size = (uint32_t)sizeof header + padded;
  memcpy(at, &header, sizeof header);
  memset(at + sizeof header, 0, padded);
  b->bytes += sizeof header + padded;
  return at + sizeof header;
}

/* A log sink of the caller's: counts the messages and keeps the last one. */
typedef struct log_seen {
  int count;
  int level;
  char text[128];
} log_seen;

static void keep_message(int level, const char* text, void* context) {
  log_seen* seen = (log_seen*)context;
  ++seen->count;
  seen->level = level;
  snprintf(seen->text, sizeof seen->text, "%s", text);
}

/* The record of `kernel` in the output: the headers say where each record starts and how long it
 * is. Null when the frame has none. */
static const void* find_record(const void* output, uint32_t size, uint32_t kernel, jeb_rux_record_header* header) {
  const char* at = (const char*)output;
  const char* end = at + size;
  while (at + sizeof *header <= end) {
    memcpy(header, at, sizeof *header);
    if (header->record_size < sizeof *header || header->record_size > (uint32_t)(end - at)) return NULL;
    if (header->kernel_uuid == kernel) return at + sizeof *header;
    at += header->record_size;
  }
  return NULL;
}

int main(void) {
  char version[32];
  snprintf(version, sizeof version, "%d.%d.%d", RUX_VERSION_MAJOR, RUX_VERSION_MINOR, RUX_VERSION_PATCH);
  EXPECT(strcmp(version, RUX_VERSION_STRING) == 0);

  jeb_rux_handle* handle = jeb_rux_init();
  EXPECT(handle != NULL);
  if (handle == NULL) return 1;
  EXPECT(jeb_rux_get_output_size(NULL) == RUX_FULL_OUTPUT_SIZE);

  /* Tuning: the black levels of the four positions (floats cc1 to cc4, 10-bit code values), the
   * 2x2 form of the black level (isp_general_data's kru_version 0) and the white-balance gains
   * (floats gr, r, b, gb). */
  blob tunings;
  memset(&tunings, 0, sizeof tunings);
  const float levels[4] = {64.0f, 60.0f, 62.0f, 64.0f};
  memcpy(add_record(&tunings, jeb_rux_tuning_global_black_level, jeb_rux_tuning_size_global_black_level), levels,
         sizeof levels);
  const int32_t kru_version = 0;
  memcpy(add_record(&tunings, jeb_rux_tuning_isp_general_data, jeb_rux_tuning_size_isp_general_data), &kru_version,
         sizeof kru_version);
  float gains[4] = {1.0f, 2.0f, 1.5f, 1.0f};
  char* gains_payload =
      (char*)add_record(&tunings, jeb_rux_tuning_wb_gains_accurate, jeb_rux_tuning_size_wb_gains_accurate);
  memcpy(gains_payload, gains, sizeof gains);
  jeb_binary_data blob_data = {tunings.words, (uint32_t)tunings.bytes, {0}};

  /* The group: black level, white balance, lens shading, all enabled. */
  jeb_isp_vmo_run_kernels entries[3];
  memset(entries, 0, sizeof entries);
  entries[0].kernel_uuid = jeb_rux_kernel_vmo_blc;
  entries[1].kernel_uuid = jeb_rux_kernel_vmo_wb;
  entries[2].kernel_uuid = jeb_rux_kernel_vmo_lsc;
  for (int i = 0; i < 3; ++i) entries[i].enable = 1;
  jeb_isp_vmo_program_group group;
  memset(&group, 0, sizeof group);
  group.kernel_count = 3;
  group.run_kernels = entries;
  const uint32_t size = jeb_rux_get_output_size(&group);
  EXPECT(size == 32u + 3u * sizeof(jeb_rux_record_header) + ((sizeof(jeb_rux_isp_vmo_blc_t) + 7u) & ~7u) +
                     ((sizeof(jeb_rux_isp_vmo_wb_t) + 7u) & ~7u) + ((sizeof(jeb_rux_isp_vmo_lsc_t) + 7u) & ~7u));

  /* Direct results: a 10-bit GRBG sensor; no shading results this time. */
  vuq_general_data_t general;
  memset(&general, 0, sizeof general);
  general.width = 1920;
  general.height = 1080;
  general.bit_depth = 10;
  general.bit_depth_packed = 10;
  general.color_order = vuq_bayer_order_grbg;
  jeb_rux_direct_results results;
  memset(&results, 0, sizeof results);
  results.vuq_general_data = &general;

  /* The buffer is cleared once: where a run writes nothing it then reads zeros. */
  void* buffer = calloc(size / 8, 8);
  EXPECT(buffer != NULL);
  if (buffer == NULL) return 1;
  jeb_rux_kernel_status statuses[3];

  for (int frame = 0; frame < 3; ++frame) {
    /* Between frames the red gain rises: 2.0, then 2.5, then 2.5. */
    if (frame == 1) {
      gains[1] = 2.5f;
      memcpy(gains_payload, gains, sizeof gains);
    }
    jeb_binary_data output = {buffer, size, {0}};
    uint32_t status_count = 99;
    EXPECT(jeb_rux_run(handle, &blob_data, &output, &group, &results, statuses, &status_count) == JEB_ERR_NONE);
    EXPECT(output.size == size);
    EXPECT(status_count == 0);

    jeb_rux_record_header header;
    const jeb_rux_isp_vmo_blc_t* blc =
        (const jeb_rux_isp_vmo_blc_t*)find_record(buffer, size, jeb_rux_kernel_vmo_blc, &header);
    EXPECT(blc != NULL);
    if (blc != NULL) {
      EXPECT(header.updated == 1 && header.enable == 1);
      /* 10-bit levels times 2^(15 - 10) on the 2x2 positions, the rest 0. */
      EXPECT(blc->bypass == 0);
      EXPECT(blc->cfa_type == 1);
      EXPECT(blc->fixobc00 == 2048 && blc->fixobc01 == 1920 && blc->fixobc10 == 1984 && blc->fixobc11 == 2048);
      EXPECT(blc->fixobc02 == 0 && blc->fixobc33 == 0);
    }
    const jeb_rux_isp_vmo_wb_t* wb =
        (const jeb_rux_isp_vmo_wb_t*)find_record(buffer, size, jeb_rux_kernel_vmo_wb, &header);
    EXPECT(wb != NULL);
    if (wb != NULL) {
      /* Q12 gains in channels {Gr, Gb, -, B, R}: R 2.0 -> 8192, 2.5 -> 10240; B 1.5 -> 6144. */
      EXPECT(wb->m_bypass == 0);
      EXPECT(wb->m_gainch0 == 4096 && wb->m_gainch1 == 4096 && wb->m_gainch3 == 6144);
      EXPECT(wb->m_gainch4 == (frame == 0 ? 8192 : 10240));
    }
    /* Without shading results the lens shading block is bypassed, and that is no failure. */
    const jeb_rux_isp_vmo_lsc_t* lsc =
        (const jeb_rux_isp_vmo_lsc_t*)find_record(buffer, size, jeb_rux_kernel_vmo_lsc, &header);
    EXPECT(lsc != NULL);
    if (lsc != NULL) EXPECT(lsc->bypass == 1);
  }

  /* Shading results of a colour order the library does not know: the lens shading kernel fails,
   * says why through the caller's log sink, and the run reports it in the statuses. */
  log_seen seen;
  memset(&seen, 0, sizeof seen);
  jeb_rux_set_log_sink(keep_message, &seen);
  jeb_qov_sa_results_v1 shading;
  memset(&shading, 0, sizeof shading);
  shading.color_order = 999;
  shading.update = 1; /* new results: the kernel computes */
  results.sa_results = &shading;
  {
    jeb_binary_data output = {buffer, size, {0}};
    uint32_t status_count = 0;
    EXPECT(jeb_rux_run(handle, &blob_data, &output, &group, &results, statuses, &status_count) == JEB_ERR_NONE);
    EXPECT(status_count == 1);
    EXPECT(statuses[0].kernel_uuid == (uint32_t)jeb_rux_kernel_vmo_lsc && statuses[0].status != 0);
  }
  jeb_rux_set_log_sink(NULL, NULL);
  EXPECT(seen.count == 1);
  EXPECT(seen.level == 0);
  EXPECT(strcmp(seen.text, "JEBRUX: ERROR: check_color_order failed") == 0);

  /* An entry the library does not know gets no record and no status. */
  entries[2].kernel_uuid = 1;
  EXPECT(jeb_rux_get_output_size(&group) == 32u + 2u * sizeof(jeb_rux_record_header) +
                                                ((sizeof(jeb_rux_isp_vmo_blc_t) + 7u) & ~7u) +
                                                ((sizeof(jeb_rux_isp_vmo_wb_t) + 7u) & ~7u));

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
