# Scenario files with bad values fail one by one, naming file and step; the good file after them
# still runs, and the command exits 1.
execute_process(COMMAND ${GANGCITY} scenario ${DIR}/advance-backwards.json ${DIR}/steps-not-a-list.json
  ${DIR}/level-99.json ${DIR}/good.json RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected
    "advance-backwards.json: step 1 \\(advance\\):[^\n]*not -5"
    "steps-not-a-list.json: step 0 \\(set-up\\):[^\n]*\"steps\" must be a list of steps, not 7"
    "level-99.json: step 0 \\(set-up\\):[^\n]*\"level\" must be a whole number from 0 to 14, not 99"
    "\n2 passed, 3 failed\n")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "no line matching '${expected}' in:\n${out}${err}")
  endif()
endforeach()
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the command exited ${rc}")
endif()
