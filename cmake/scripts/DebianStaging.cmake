# Run by CPack on the staged tree of the Debian package, before it is packed:
# does what debhelper does for a package of Debian's own. The programs are
# stripped of symbols, of the compiler's .comment and of .note, the module also
# of the symbols no one links against; the lintian overrides are added.
set(_root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX})

file(GLOB _binaries ${_root}/${CPACK_KAVREL_EXE_DIR}/*)
foreach(binary IN LISTS _binaries)
  set(_options --remove-section=.comment --remove-section=.note)
  if(binary MATCHES "\\.so$")
    list(APPEND _options --strip-unneeded)
  endif()
  execute_process(COMMAND ${CPACK_KAVREL_STRIP} ${_options} ${binary}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(MAKE_DIRECTORY ${_root}/share/lintian/overrides)
file(COPY_FILE ${CPACK_KAVREL_LINTIAN_OVERRIDES}
     ${_root}/share/lintian/overrides/${CPACK_PACKAGE_NAME})
