# --headless --screenshot draws offscreen (no display needed) and writes a PNG of the last frame.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{DISPLAY} "")
execute_process(COMMAND ${GANGCITY} --headless --scene Sandbox --frames 20 --data-dir ${WORK}
  --screenshot ${WORK}/shot.png RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gangcity failed (${rc}): ${err}")
endif()
file(READ ${WORK}/shot.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "shot.png is not a PNG (starts ${head})")
endif()
file(SIZE ${WORK}/shot.png size)
if(size LESS 20000)
  message(FATAL_ERROR "shot.png is only ${size} bytes: nothing was drawn")
endif()

# Onto a device that is always full: an error naming it and a non-zero exit, not "written".
execute_process(COMMAND ${GANGCITY} --headless --scene Empty --frames 2 --data-dir ${WORK}
  --screenshot /dev/full RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "screenshot '/dev/full': the PNG file could not be written" OR err MATCHES "written to")
  message(FATAL_ERROR "a screenshot onto a full disk passed (${rc}): ${err}")
endif()
