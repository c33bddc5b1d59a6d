// The contract every kernel shares, written once. A kernel states its policy (which inputs it
// cannot compute without, what it writes when they are missing or when it is disabled, the result
// and message it gives) and its arithmetic; the shell below applies the policy in one order:
//
//   1. no output record:            the kernel's no-output message, result -1;
//   2. mandatory inputs missing:    the `missing` writer, status 1;
//   3. kernel disabled:             the `disabled` writer, status 2;
//   4. otherwise:                   status 0, the kernel computes.
//
// A stage or compute function that gets a status other than 0 ends with `stage_result(status)`:
// a failure stays a failure, a fallback the kernel wrote is a success.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/jeb_log.h"
#include "rux/rux_types.h"

namespace rux {
namespace contract {

// The message most kernels log without an output record; `%s` is the kernel's name.
inline constexpr const char* kNoOutputPointer = "JEBRUX: ERROR: %s: no valid output pointer.";

// Fallback writers a policy names.
struct WriteDefaults {
  template <typename Record>
  void operator()(Record* record) const {
    set_default_values(record);
  }
};
struct WriteNoop {
  template <typename Record>
  void operator()(Record* record) const {
    set_ineffective_values(record);
  }
};
struct WriteNothing {
  template <typename Record>
  void operator()(Record*) const {}
};
// Sets the record's `bypass` field to 1.
struct WriteBypass {
  template <typename Record>
  void operator()(Record* record) const {
    record->bypass = 1;
  }
};

// Whether the kernel has an output record; logs `message` (with `name` for its `%s`) when not.
template <typename Record>
bool has_output(const Record* record, const char* name, const char* message = kNoOutputPointer) {
  if (record != nullptr) return true;
  jeb_log(0, message, name);
  return false;
}

// Whether an entry asks for the kernel: present and enabled.
inline bool enabled(const jeb_isp_vmo_run_kernels* run_kernel) {
  return run_kernel != nullptr && run_kernel->enable != 0;
}

// Steps 2 to 4 of the shell on a record that is present.
template <typename Record, typename Missing, typename Disabled>
int32_t gate(Record* record, bool inputs_present, bool kernel_enabled, Missing missing, Disabled disabled) {
  if (!inputs_present) {
    missing(record);
    return 1;
  }
  if (!kernel_enabled) {
    disabled(record);
    return 2;
  }
  return 0;
}

// The whole shell: steps 1 to 4.
template <typename Record, typename Missing, typename Disabled>
int32_t check(Record* record, const char* name, bool inputs_present, bool kernel_enabled, Missing missing,
              Disabled disabled, const char* no_output_message = kNoOutputPointer) {
  if (!has_output(record, name, no_output_message)) return -1;
  return gate(record, inputs_present, kernel_enabled, missing, disabled);
}

// What a stage returns for a status of the shell other than 0.
constexpr int32_t stage_result(int32_t status) { return status < 0 ? status : 0; }

// The unqualified name of a type, read at compile time from the compiler's signature of a function
// template: rux::RuxKernel_wb_1_1 gives "RuxKernel_wb_1_1". Kernel classes log under it.
template <typename T>
constexpr const char* signature_of() {
  return __PRETTY_FUNCTION__;
}

// gcc writes "[with T = ns::Name]", clang "[T = ns::Name]"; the name starts after the last "::"
// outside template arguments.
template <typename T>
constexpr std::size_t name_begin(const char* drop_prefix) {
  const char* s = signature_of<T>();
  std::size_t at = 0;
  for (std::size_t i = 0; s[i] != '\0'; ++i) {
    if (s[i] == 'T' && s[i + 1] == ' ' && s[i + 2] == '=' && s[i + 3] == ' ') {
      at = i + 4;
      break;
    }
  }
  std::size_t start = at;
  int depth = 0;
  for (std::size_t i = at; s[i] != '\0' && s[i] != ']' && s[i] != ';'; ++i) {
    if (s[i] == '<') ++depth;
    if (s[i] == '>') --depth;
    if (depth == 0 && s[i] == ':' && s[i + 1] == ':') start = i + 2;
  }
  std::size_t n = 0;
  while (drop_prefix[n] != '\0' && s[start + n] == drop_prefix[n]) ++n;
  return drop_prefix[n] == '\0' ? start + n : start;
}

template <typename T>
constexpr std::size_t name_end() {
  const char* s = signature_of<T>();
  std::size_t i = name_begin<T>("");
  while (s[i] != '\0' && s[i] != ']' && s[i] != ';') ++i;
  return i;
}

template <std::size_t N>
struct name_chars {
  char text[N];
};

template <typename T, bool KernelName>
constexpr auto make_name() {
  constexpr std::size_t begin = name_begin<T>(KernelName ? "RuxKernel_" : "");
  constexpr std::size_t end = name_end<T>();
  name_chars<end - begin + 1> out{};
  const char* s = signature_of<T>();
  for (std::size_t i = begin; i < end; ++i) out.text[i - begin] = s[i];
  out.text[end - begin] = '\0';
  return out;
}

template <typename T, bool KernelName>
inline constexpr auto kTypeName = make_name<T, KernelName>();

template <typename T>
constexpr const char* type_name() {
  return kTypeName<T, false>.text;
}

// A kernel class's kernel: its name without "RuxKernel_".
template <typename T>
constexpr const char* kernel_class_kernel_name() {
  return kTypeName<T, true>.text;
}

}  // namespace contract
}  // namespace rux
