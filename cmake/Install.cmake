# Installing Kavrel and packaging it as a Debian package.
#
#   <prefix>/bin/kavrel                  launcher: prepares the player's folder, starts the game
#   <prefix>/lib/kavrel/kavrel           the game itself (runs in the player's folder)
#   <prefix>/lib/kavrel/libkavrel_sound.so  its sound, loaded on the first sound
#   <prefix>/share/kavrel/               shipped files the launcher copies into that folder
#   <prefix>/share/applications/         desktop entry
#   <prefix>/share/metainfo/             AppStream metainfo
#   <prefix>/share/icons/hicolor/        program icon, drawn by the game's own art code
#   <prefix>/share/doc/kavrel/           licence texts and word-list notices
include(GNUInstallDirs)

set(KAVREL_APP_ID page.codeberg.kavrel.Kavrel)
# Private executables of a package live in lib/<package> on Debian; not
# CMAKE_INSTALL_LIBDIR, which turns multiarch under /usr.
set(KAVREL_EXE_DIR lib/kavrel)
set(KAVREL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kavrel)
set(KAVREL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kavrel)

install(TARGETS kavrel RUNTIME DESTINATION ${KAVREL_EXE_DIR})
# The sound module, which the game loads from its own folder.
install(TARGETS kavrel_sound LIBRARY DESTINATION ${KAVREL_EXE_DIR})

# The launcher finds the game and its files relative to itself, so the tree
# works under any prefix.
file(RELATIVE_PATH KAVREL_LAUNCHER_TO_PREFIX
     /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
configure_file(${PROJECT_SOURCE_DIR}/packaging/kavrel.in
               ${PROJECT_BINARY_DIR}/packaging/kavrel @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/kavrel DESTINATION ${CMAKE_INSTALL_BINDIR})

# The same files ./run copies into the player's folder: everything at the top
# of data/. The licence notices go with the documentation instead.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${KAVREL_DATA_DIR}
        PATTERN licenses EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/COPYING ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${KAVREL_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/licenses/ DESTINATION ${KAVREL_DOC_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KAVREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KAVREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon comes from the art code the game draws its window icon with, so
# the desktop and the window show the same picture.
if(TARGET kavrel_art_export)
  set(_icons ${PROJECT_BINARY_DIR}/icons)
  set(_icon_files ${_icons}/ProgramIcon.png)
  foreach(size 64 128 256)
    list(APPEND _icon_files ${_icons}/ProgramIcon-${size}.png)
  endforeach()
  # Leak reports of a sanitizer build must not fail the build of a picture.
  add_custom_command(
    OUTPUT ${_icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:kavrel_art_export> ${_icons}
    DEPENDS kavrel_art_export
    COMMENT "Drawing the program icon")
  add_custom_target(kavrel_icons ALL DEPENDS ${_icon_files})
  install(FILES ${_icons}/ProgramIcon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
          RENAME ${KAVREL_APP_ID}.png)
  foreach(size 64 128 256)
    install(FILES ${_icons}/ProgramIcon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KAVREL_APP_ID}.png)
  endforeach()
else()
  message(WARNING "kavrel_art_export is missing: the install has no program icon")
endif()

# Debian package: cpack -G DEB in a Release build.
set(CPACK_PACKAGE_NAME kavrel)
set(CPACK_PACKAGE_VENDOR "The Kavrel contributors")
set(CPACK_PACKAGE_CONTACT "The Kavrel contributors <dev@kavrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game: place letters on a lattice and find words")
set(CPACK_PACKAGE_DESCRIPTION
    "Kavrel is a word game for one player, in German and in English. Letters \
from a rack of up to nine go onto a board of five full rows and five full \
columns; a row or column that spells a word of the vocabulary scores the \
square of the word's length. A game has a budget of 124 letters, and the best \
results enter a Top 10 table.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kavrel.codeberg.page/")
# The libraries the binary links (Qt Core, Gui, Widgets and Multimedia, whose
# package also carries the media backends) come from dpkg-shlibdeps; what the
# game loads at run time without linking is named here: the Qt platform
# plugins (xcb, wayland), the fonts the windows ask for, and the opener of the
# help documents and the homepage.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation, xdg-utils")
include(CPack)
