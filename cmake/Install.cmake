# Installing Kavrel; debian/ packages what these rules install. The layout is
# the one Debian asks of games: programs the player starts in games/, the game's
# static data in share/games/<game>, its private programs and libraries in
# lib/games/<game>.
#
#   <prefix>/games/kavrel                 launcher: prepares the player's folder, starts the game
#   <prefix>/lib/games/kavrel/kavrel      the game itself (runs in the player's folder)
#   <prefix>/lib/games/kavrel/libkavrel_sound.so
#                                         its sound, which the game loads by full path from
#                                         its own folder: no ldconfig, no RPATH
#   <prefix>/share/games/kavrel/          shipped files the launcher copies into that folder
#   <prefix>/share/man/{,de/}man6/        the manual page kavrel(6), English and German
#   <prefix>/share/applications/          desktop entry
#   <prefix>/share/metainfo/              AppStream metainfo with the release notes from NEWS
#   <prefix>/share/icons/hicolor/         program icon, drawn by the game's own art code
#   <prefix>/share/doc/kavrel/            copyright, changelog (from NEWS), word-list notices
include(GNUInstallDirs)

set(KAVREL_APP_ID page.codeberg.kavrel.kavrel)
set(KAVREL_GAMES_DIR games CACHE STRING "Where the kavrel command goes, relative to the prefix")
set(KAVREL_EXE_DIR lib/games/kavrel)
set(KAVREL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/kavrel)
set(KAVREL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kavrel)
# The maintainer of the changelog made from NEWS, as debian/control names it.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control KAVREL_MAINTAINER REGEX "^Maintainer: "
     LIMIT_COUNT 1)
string(REGEX REPLACE "^Maintainer: " "" KAVREL_MAINTAINER "${KAVREL_MAINTAINER}")

install(TARGETS kavrel RUNTIME DESTINATION ${KAVREL_EXE_DIR})
install(TARGETS kavrel_sound LIBRARY DESTINATION ${KAVREL_EXE_DIR})

# The launcher finds the game and its files relative to itself, so the tree
# works under any prefix. It carries the folder rules ./run uses, as text,
# so that it stays a single file.
file(RELATIVE_PATH KAVREL_LAUNCHER_TO_PREFIX /prefix/${KAVREL_GAMES_DIR} /prefix)
file(READ ${PROJECT_SOURCE_DIR}/packaging/workdir.sh KAVREL_WORKDIR_FUNCTIONS)
# A change to the folder rules configures the launcher again, so it never
# carries older rules than ./run uses.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/workdir.sh)
configure_file(${PROJECT_SOURCE_DIR}/packaging/kavrel.in
               ${PROJECT_BINARY_DIR}/packaging/kavrel @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/kavrel DESTINATION ${KAVREL_GAMES_DIR})

# The same files ./run copies into the player's folder: everything at the top
# of data/, the change files of the vocabularies beside the vocabularies. The
# licence notices go with the documentation instead.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${KAVREL_DATA_DIR}
        PATTERN licenses EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${KAVREL_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/licenses/ DESTINATION ${KAVREL_DOC_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/ReleaseNotes.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KAVREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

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
