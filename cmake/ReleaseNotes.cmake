# NEWS is the one source of the release notes: the Debian changelog and the
# <releases> of the AppStream metainfo are made from it at build time. It is
# in the text format appstreamcli reads (Version, Released, sections of
# " * " items); an item must not end in parentheses, which appstreamcli takes
# for the name of an author and drops.
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(GZIP gzip REQUIRED)
set(_news ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_news})

# The newest release must be the version being built, or the package would
# carry notes of another release.
file(STRINGS ${_news} _newest REGEX "^(Version|Released:) " LIMIT_COUNT 2)
list(GET _newest 0 _version)
list(GET _newest 1 _released)
string(REGEX REPLACE "^Version " "" _version "${_version}")
string(REGEX REPLACE "^Released: " "" KAVREL_RELEASE_DATE "${_released}")
if(NOT _version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS starts with version ${_version}, but this is ${PROJECT_VERSION}: "
                      "write the notes of ${PROJECT_VERSION} at the top of NEWS")
endif()

set(_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${_changelog}
  COMMAND ${CMAKE_COMMAND} -DNEWS=${_news} -DOUTPUT=${_changelog} -DGZIP=${GZIP}
          -DPACKAGE=kavrel "-DMAINTAINER=${KAVREL_MAINTAINER}"
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/DebianChangelog.cmake
  DEPENDS ${_news} ${CMAKE_CURRENT_LIST_DIR}/scripts/DebianChangelog.cmake
  COMMENT "Writing the Debian changelog from NEWS"
  VERBATIM)

set(_metainfo_source ${PROJECT_SOURCE_DIR}/packaging/${KAVREL_APP_ID}.metainfo.xml)
set(KAVREL_METAINFO ${PROJECT_BINARY_DIR}/packaging/${KAVREL_APP_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${KAVREL_METAINFO}
  COMMAND ${APPSTREAMCLI} news-to-metainfo --format=text ${_news} ${_metainfo_source}
          ${KAVREL_METAINFO}
  DEPENDS ${_news} ${_metainfo_source}
  COMMENT "Adding the release notes from NEWS to the AppStream metainfo"
  VERBATIM)

add_custom_target(kavrel_release_notes ALL DEPENDS ${_changelog} ${KAVREL_METAINFO})
install(FILES ${_changelog} DESTINATION ${KAVREL_DOC_DIR})
install(FILES ${KAVREL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
