# Applied to every target of ours, never to third-party code. The test build
# turns warnings into errors (KAVREL_WERROR); a player's build never does, so
# a newer compiler's new warning cannot stop it.
option(KAVREL_WERROR "Treat compiler warnings as errors" OFF)

function(kavrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(KAVREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
