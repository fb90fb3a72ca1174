# Content the game refuses ends the run with a non-zero exit and the reason, rather than playing
# on without it: a city description out of range, and a scene named outside the content folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/content/scenes ${WORK}/content/city)
file(WRITE ${WORK}/content/build.json [[{"scenes": ["Town"]}]])
file(WRITE ${WORK}/content/scenes/Town.json
  [[{"objects": [{"name": "City", "components": [{"type": "CityGenerator", "city": "bad"}]}]}]])
file(WRITE ${WORK}/content/city/bad.json [[{"blockSize": 1e30}]])
file(WRITE ${WORK}/outside.json [[{"objects": []}]])
set(ENV{DISPLAY} "")
foreach(run "Town|\"blockSize\" must be a number in 20..400 m" "../../outside|content name \"scenes/../../outside.json\" is refused")
  string(REPLACE "|" ";" parts "${run}")
  list(GET parts 0 scene)
  list(GET parts 1 reason)
  execute_process(COMMAND ${GANGCITY} --headless --frames 2 --scene ${scene} --content ${WORK}/content
    --data-dir ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "--scene ${scene}: gangcity exited 0 on refused content: ${out}${err}")
  endif()
  string(FIND "${out}${err}" "${reason}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--scene ${scene}: exit ${rc} without \"${reason}\": ${out}${err}")
  endif()
endforeach()
