# Compares the dynamic symbol table of the shared library with the checked-in list of its public
# interface and fails on any symbol that is exported but not listed, or listed but not exported.
#
#   cmake -DNM=<nm> -DLIBRARY=<librux.so> -DEXPECTED=<expected_exports.txt> -P check_exports.cmake
#
# Symbols are compared demangled, one per line. The list must stay sorted (C locale) and free of
# repeats so that changes to it read as a plain diff.

foreach(var NM LIBRARY EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_exports.cmake: -D${var}=... is required")
  endif()
endforeach()

# Platform stand-ins are never part of the interface, whatever the list says.
set(RUX_NEVER_EXPORTED "^(jeb_log|memcpy_s)(\\(|$)|^rux::platform::")

# Square brackets would group list elements in CMake; they occur in demangled array parameters.
function(rux_escape_brackets out text)
  string(REPLACE "[" "<rux-lb>" text "${text}")
  string(REPLACE "]" "<rux-rb>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(rux_unescape_brackets out text)
  string(REPLACE "<rux-lb>" "[" text "${text}")
  string(REPLACE "<rux-rb>" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Lines of `text` as a list, dropping empty lines. A symbol nm prints twice (a constructor or
# destructor emitted in two variants) counts once.
function(rux_symbol_list out text)
  rux_escape_brackets(text "${text}")
  string(REPLACE ";" "<rux-sc>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(symbols "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    list(APPEND symbols "${line}")
  endforeach()
  set(${out} "${symbols}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${NM}" -D --defined-only -C "${LIBRARY}"
                OUTPUT_VARIABLE nm_output ERROR_VARIABLE nm_error RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "${NM} -D --defined-only -C ${LIBRARY} failed (${nm_result}): ${nm_error}")
endif()
# "<address> <type> <demangled name>": keep the name, which may contain spaces.
string(REGEX REPLACE "(^|\n)[0-9a-fA-F]+ [A-Za-z] " "\\1" nm_names "${nm_output}")
rux_symbol_list(actual "${nm_names}")

file(READ "${EXPECTED}" expected_text)
rux_symbol_list(expected "${expected_text}")

set(problems "")
set(sorted_expected ${expected})
list(SORT sorted_expected)
list(REMOVE_DUPLICATES sorted_expected)
if(NOT sorted_expected STREQUAL expected)
  string(APPEND problems "${EXPECTED} is not sorted (C locale) or repeats a symbol.\n")
endif()

set(missing ${expected})
if(actual)
  list(REMOVE_ITEM missing ${actual})
endif()
set(extra ${actual})
if(expected)
  list(REMOVE_ITEM extra ${expected})
endif()
list(REMOVE_DUPLICATES extra)
list(SORT extra)

set(diff "")
foreach(symbol IN LISTS missing)
  string(APPEND diff "- ${symbol}\n")
endforeach()
foreach(symbol IN LISTS extra)
  string(APPEND diff "+ ${symbol}\n")
endforeach()
if(NOT diff STREQUAL "")
  list(LENGTH missing missing_count)
  list(LENGTH extra extra_count)
  string(APPEND problems
         "Exported symbols differ from ${EXPECTED} (- listed but not exported: ${missing_count}, "
         "+ exported but not listed: ${extra_count}):\n${diff}")
endif()

set(forbidden "")
foreach(symbol IN LISTS actual)
  if(symbol MATCHES "${RUX_NEVER_EXPORTED}")
    string(APPEND forbidden "  ${symbol}\n")
  endif()
endforeach()
if(NOT forbidden STREQUAL "")
  string(APPEND problems "Platform stand-ins are exported:\n${forbidden}")
endif()

if(NOT problems STREQUAL "")
  rux_unescape_brackets(problems "${problems}")
  string(REPLACE "<rux-sc>" ";" problems "${problems}")
  message(NOTICE "${problems}")
  message(FATAL_ERROR "The library's exports do not match its public interface (see above).")
endif()
list(LENGTH actual count)
message(STATUS "${count} exported symbols match ${EXPECTED}")
