# Packs the same texts with `vantrel-cli pack` and with `limit_import` (one
# thread and several), into a packed file and a word list, and fails unless
# the files are the same bytes. The texts: a small one with every byte the
# text rules treat specially, and 2 MB that make_bench_text makes of WORDS.
# cmake -DCLI=... -DLIMIT=... -DMAKE_TEXT=... -DWORDS=... -DWORK=... -P same_import_output.cmake
file(MAKE_DIRECTORY ${WORK})
string(ASCII 13 cr)
string(ASCII 26 ctrlz)
string(REPEAT "x" 300 long)
file(WRITE ${WORK}/rules.txt
     "The quick Brown fox${cr}\njumps over the lazy dog.\nCarriage${cr}Return joins; "
     "a${ctrlz} skips the rest of its line\nnext line ${long} ${long}y\n"
     "internationalization internationalizations internationalize\n"
     "${ctrlz} ends the text, so these words never count\n")
execute_process(COMMAND ${MAKE_TEXT} 2 ${WORDS} OUTPUT_FILE ${WORK}/mixed.txt RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_bench_text: exit code ${rc}")
endif()

foreach(text rules mixed)
  foreach(ext dic txt)
    execute_process(COMMAND ${CLI} pack ${WORK}/${text}.txt ${WORK}/cli.${ext} --force
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "vantrel-cli pack ${text}.txt: exit code ${rc}")
    endif()
    foreach(threads 1 3 8)
      execute_process(COMMAND ${LIMIT} --threads ${threads} ${WORK}/${text}.txt
                              ${WORK}/limit.${ext} RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "limit_import ${text}.txt: exit code ${rc}")
      endif()
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/cli.${ext}
                              ${WORK}/limit.${ext} RESULT_VARIABLE differ)
      if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${text}.txt to .${ext}: limit_import with ${threads} threads "
                            "differs from vantrel-cli pack")
      endif()
    endforeach()
  endforeach()
endforeach()
