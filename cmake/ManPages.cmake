# The manual page kavrel(6), in English and German, from its scdoc sources in
# packaging/man. Built compressed, as Debian installs manual pages; man reads
# them so everywhere. Dated with the release (ReleaseNotes.cmake).
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)

# kavrel_man_page(<source> <folder under share/man>)
function(kavrel_man_page source folder)
  set(page ${PROJECT_BINARY_DIR}/man/${folder}/kavrel.6.gz)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scripts/BuildManPage.cmake)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DSCDOC=${SCDOC} -DGZIP=${GZIP} -DSOURCE=${source}
            -DOUTPUT=${page} -DDATE=${KAVREL_RELEASE_DATE} -P ${script}
    DEPENDS ${source} ${script}
    COMMENT "Building the manual page ${folder}/kavrel.6"
    VERBATIM)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
  set_property(GLOBAL APPEND PROPERTY KAVREL_MAN_PAGES ${page})
endfunction()

kavrel_man_page(${PROJECT_SOURCE_DIR}/packaging/man/kavrel.6.scd man6)
kavrel_man_page(${PROJECT_SOURCE_DIR}/packaging/man/kavrel.de.6.scd de/man6)
get_property(_man_pages GLOBAL PROPERTY KAVREL_MAN_PAGES)
add_custom_target(kavrel_man_pages ALL DEPENDS ${_man_pages})
