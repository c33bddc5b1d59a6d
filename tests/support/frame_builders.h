// Small builders that set up a frame's caller-side records in a few lines.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "rux/rux_types.h"

namespace rux_test {

inline jeb_isp_vmo_resolution_info make_resolution(int32_t in_w, int32_t in_h, int32_t out_w, int32_t out_h,
                                                   jeb_rectangle crop = {0, 0, 0, 0}) {
  jeb_isp_vmo_resolution_info info{};
  info.input_width = in_w;
  info.input_height = in_h;
  info.input_crop = crop;
  info.output_width = out_w;
  info.output_height = out_h;
  return info;
}

// Zeroes the whole entry first, so fields not passed here, such as system_api and metadata, start
// empty. The resolution pointer is stored, not the record, so that record must outlive the entry's
// use.
inline jeb_isp_vmo_run_kernels make_run_kernel(jeb_rux_uuid uuid, int32_t enable = 1,
                                               jeb_isp_vmo_resolution_info* resolution = nullptr,
                                               uint32_t input_bpp = 0, uint32_t output_bpp = 0) {
  jeb_isp_vmo_run_kernels entry;
  std::memset(&entry, 0, sizeof entry);
  entry.kernel_uuid = uuid;
  entry.enable = enable;
  entry.resolution_info = resolution;
  entry.input_bpp = input_bpp;
  entry.output_bpp = output_bpp;
  return entry;
}

// A system-API block: the 4-byte header followed by the record's bytes. Keeps the storage alive.
class SystemApiBlock {
 public:
  // Bytes 0-1 take the uuid, and bytes 2-3 stay zero from the vector's value-initialisation. The
  // record starts at offset 4.
  template <typename Record>
  SystemApiBlock(uint16_t uuid, const Record& record) : bytes_(4 + sizeof(Record)) {
    std::memcpy(bytes_.data(), &uuid, sizeof uuid);
    std::memcpy(bytes_.data() + 4, &record, sizeof(Record));
  }
  // The entry points into bytes_, so this block must outlive it. A nonzero size_override replaces
  // the real size, for example to declare fewer bytes than 4 + sizeof(Record).
  void attach(jeb_isp_vmo_run_kernels& entry, uint32_t size_override = 0) {
    entry.system_api.data = bytes_.data();
    entry.system_api.size = size_override != 0 ? size_override : static_cast<uint32_t>(bytes_.size());
  }

 private:
  std::vector<uint8_t> bytes_;
};

// A program group over a vector of entries that the builder owns.
class ProgramGroup {
 public:
  // The returned reference points into entries_ and may dangle after the next add, since push_back
  // can reallocate.
  jeb_isp_vmo_run_kernels& add(const jeb_isp_vmo_run_kernels& entry) {
    entries_.push_back(entry);
    return entries_.back();
  }
  jeb_isp_vmo_run_kernels& add(jeb_rux_uuid uuid, int32_t enable = 1) { return add(make_run_kernel(uuid, enable)); }
  jeb_isp_vmo_run_kernels& entry(std::size_t i) { return entries_[i]; }
  // Rebuilt on every call so the count and pointer follow entries_ after adds. With no entries the
  // group has count 0 and a null pointer.
  jeb_isp_vmo_program_group* get() {
    std::memset(&group_, 0, sizeof group_);
    group_.kernel_count = static_cast<uint32_t>(entries_.size());
    group_.run_kernels = entries_.empty() ? nullptr : entries_.data();
    return &group_;
  }

 private:
  std::vector<jeb_isp_vmo_run_kernels> entries_;
  jeb_isp_vmo_program_group group_{};
};

}  // namespace rux_test
