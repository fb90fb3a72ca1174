# Numbers the command line cannot use are refused with the usage and exit 2, before anything runs;
# the edges of each range are still taken.
set(refused
  "--seconds nan" "--seconds inf" "--seconds 1e300" "--seconds 0" "--seconds -1" "--seconds 86400.5"
  "--seed -1" "--seed 18446744073709551616" "--seed 0x10" "--seed 1.5"
  "--frames 0" "--frames 99999999999" "--level -1" "--level 15"
  "prefs list --seed -1")
foreach(arguments IN LISTS refused)
  separate_arguments(args UNIX_COMMAND "${arguments}")
  execute_process(COMMAND ${GANGCITY} --headless --data-dir ${WORK} ${args}
    RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 20)
  list(GET args -2 option)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "Usage: gangcity" OR NOT err MATCHES "${option}")
    message(FATAL_ERROR "'${arguments}' gave ${rc}: ${err}")
  endif()
endforeach()
execute_process(COMMAND ${GANGCITY} --headless --data-dir ${WORK} --seed 18446744073709551615 --seconds 0.05
  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the largest seed was refused (${rc}): ${err}")
endif()
