# The fuzz preset builds every module with libFuzzer's coverage hooks and the address and
# undefined-behaviour sanitizers; fuzz/ links its targets with libFuzzer's driver.
option(GC_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
if(GC_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GC_FUZZ needs clang (the fuzz preset sets it)")
  endif()
  # Debian's clang 14 cannot assemble a free coroutine function under the indirect-call type check
  # ("Cannot represent a difference across sections"), so that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
