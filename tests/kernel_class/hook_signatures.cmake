# Compiles case CASE of hook_signatures.cc (syntax only) with the compiler CXX and the source root
# ROOT. Without EXPECT the case must compile; with EXPECT it must fail and the compiler's messages
# must contain EXPECT.
execute_process(
  COMMAND ${CXX} -std=c++17 -fsyntax-only -I${ROOT}/include -I${ROOT}/src -DRUX_HOOK_CASE=${CASE}
          ${ROOT}/tests/kernel_class/hook_signatures.cc
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT DEFINED EXPECT OR EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "case ${CASE} should compile:\n${output}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "case ${CASE} compiled; it should fail with \"${EXPECT}\"")
  endif()
  string(FIND "${output}" "${EXPECT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "case ${CASE} failed without \"${EXPECT}\":\n${output}")
  endif()
endif()
