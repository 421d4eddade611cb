# Runs `vantrel-cli generate` on one thread and on four, and `limit_generate`,
# on the same dictionary, answer words and seed, and fails unless all three
# print the same bytes. Both read WORDS less the words of PROFANE, which
# generate leaves out of any list, and print the rows only.
# cmake -DCLI=... -DLIMIT=... -DDICT=... -DWORDS=... -DPROFANE=... -DSIZE=N -DOUT=DIR
#   -P same_generate_output.cmake
file(STRINGS ${WORDS} words)
file(STRINGS ${PROFANE} profane)
list(REMOVE_ITEM words ${profane})
list(JOIN words "\n" clean)
set(clean_file ${OUT}/generate-words-${SIZE}.txt)
file(WRITE ${clean_file} "${clean}\n")
set(args --dict ${DICT} --words ${clean_file} --size ${SIZE} --seed 7 --count 200)
execute_process(COMMAND ${CLI} generate ${args} --jobs 1 OUTPUT_VARIABLE one_out RESULT_VARIABLE one_rc)
execute_process(COMMAND ${CLI} generate ${args} --jobs 4 OUTPUT_VARIABLE four_out RESULT_VARIABLE four_rc)
execute_process(COMMAND ${LIMIT} ${args} OUTPUT_VARIABLE limit_out RESULT_VARIABLE limit_rc)
if(NOT one_rc EQUAL 0 OR NOT four_rc EQUAL 0 OR NOT limit_rc EQUAL 0)
  message(FATAL_ERROR "exit codes: vantrel-cli ${one_rc} and ${four_rc}, limit_generate ${limit_rc}")
endif()
if(NOT one_out STREQUAL limit_out OR NOT four_out STREQUAL limit_out)
  message(FATAL_ERROR "outputs differ for size ${SIZE}")
endif()
