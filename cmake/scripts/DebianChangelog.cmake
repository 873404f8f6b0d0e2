# cmake -DNEWS=<NEWS> -DOUTPUT=<changelog[.gz]> [-DGZIP=<gzip>] -DPACKAGE=<name>
#       -DMAINTAINER=<"Name <address>"> -P DebianChangelog.cmake
# Writes NEWS as a Debian changelog, newest release first: compressed when
# OUTPUT ends in .gz (for the installed documentation), as plain text
# otherwise (debian/changelog, tools/package/debian_changelog.sh). Written here since
# no tool in Debian turns release notes into a changelog without a person at
# the keyboard (dch asks and edits interactively). Each " * " item of NEWS
# becomes an item of the entry, its lines kept as written and indented by
# one more blank, so lines of NEWS up to 78 columns stay within Debian's 80.
# Line by line as a CMake list: a semicolon of the text would split a line,
# so it stands in as a marker meanwhile.
file(READ ${NEWS} _news)
string(REPLACE ";" "<semicolon>" _news "${_news}")
string(REPLACE "\n" ";" _lines "${_news}")
set(_text "")
set(_entry "")

function(kavrel_close_entry)
  if(_version STREQUAL "")
    return()
  endif()
  execute_process(COMMAND date -u -R -d "${_date}" OUTPUT_VARIABLE _stamp
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND _text "${PACKAGE} (${_version}) unstable; urgency=medium\n\n${_entry}\n"
                      " -- ${MAINTAINER}  ${_stamp}\n\n")
  set(_text "${_text}" PARENT_SCOPE)
endfunction()

set(_version "")
foreach(line IN LISTS _lines)
  if(line MATCHES "^Version (.+)$")
    kavrel_close_entry()
    set(_version ${CMAKE_MATCH_1})
    set(_entry "")
  elseif(line MATCHES "^Released: (.+)$")
    set(_date ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ \\* " OR line MATCHES "^   [^ ]")
    string(APPEND _entry " ${line}\n")
  endif()
endforeach()
kavrel_close_entry()
string(REGEX REPLACE "\n\n$" "\n" _text "${_text}")
string(REPLACE "<semicolon>" ";" _text "${_text}")

if(NOT OUTPUT MATCHES "\\.gz$")
  file(WRITE ${OUTPUT} "${_text}")
  return()
endif()
file(WRITE ${OUTPUT}.txt "${_text}")
execute_process(COMMAND ${GZIP} -9 -n -c INPUT_FILE ${OUTPUT}.txt OUTPUT_FILE ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.txt)
