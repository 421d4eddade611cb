# Runs `vantrel-cli solve` and `limit_solve` on the same dictionary and rows
# and fails unless they print the same bytes.
# cmake -DCLI=... -DLIMIT=... -DDICT=... -DROWS=R1,R2,...,RN -P same_solve_output.cmake
execute_process(COMMAND ${CLI} solve --dict ${DICT} --rows ${ROWS}
                OUTPUT_VARIABLE cli_out RESULT_VARIABLE cli_rc)
execute_process(COMMAND ${LIMIT} --dict ${DICT} --rows ${ROWS}
                OUTPUT_VARIABLE limit_out RESULT_VARIABLE limit_rc)
if(NOT cli_rc EQUAL 0 OR NOT limit_rc EQUAL 0)
  message(FATAL_ERROR "exit codes: vantrel-cli ${cli_rc}, limit_solve ${limit_rc}")
endif()
if(NOT cli_out STREQUAL limit_out)
  string(LENGTH "${cli_out}" cli_size)
  string(LENGTH "${limit_out}" limit_size)
  message(FATAL_ERROR "outputs differ for ${ROWS}: ${cli_size} and ${limit_size} bytes")
endif()
