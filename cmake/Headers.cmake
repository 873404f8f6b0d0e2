# What keeps the layers apart: a library of ours shows its headers to the
# targets that link it, and to no other. Each library gets an include root of
# its own in the build tree, headers/<library>, holding a link to each of its
# headers under the folder's path below src/ (headers/kavrel_game/game/Board.h).
# The library and whoever links it have that root on their include path, so
# `#include "game/Board.h"` compiles there; anywhere else the compiler finds
# no such file. The links point at the sources, so an editor or a debugger
# that follows one edits and shows the file in src/.
#
# kavrel_headers(<library> [<header> ...])
#   The headers named, in the calling folder: for a folder that holds several
#   libraries (src/platform). Without names: every header of the calling
#   folder (*.h, *.inc), the folder being the library's own.
#   A header-only library is an INTERFACE library, and its root is its
#   users' only.
function(kavrel_headers library)
  set(headers ${ARGN})
  if(NOT headers)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.inc)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/headers/${library})
  # Made anew at each configure, so a header removed or handed to another
  # library does not stay visible here.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "kavrel_headers(${library}): no header ${folder}/${header}")
    endif()
    file(CREATE_LINK ${source} ${root}/${folder}/${header} RESULT failed SYMBOLIC)
    if(failed)
      # Where the file system has no symbolic links: a copy, made again
      # whenever the header changes.
      configure_file(${source} ${root}/${folder}/${header} COPYONLY)
    endif()
  endforeach()

  get_target_property(type ${library} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${library} INTERFACE ${root})
  else()
    target_include_directories(${library} PUBLIC ${root})
  endif()
  # Listed with the library's sources for IDEs; nothing is compiled from them.
  target_sources(${library} PRIVATE ${headers})
endfunction()
