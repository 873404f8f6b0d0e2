# Debian package: cpack -G DEB in a Release build, after the install rules of
# cmake/Install.cmake.
set(CPACK_PACKAGE_NAME kavrel)
set(CPACK_PACKAGE_VENDOR "The Kavrel contributors")
set(CPACK_PACKAGE_CONTACT ${KAVREL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game: place letters on a lattice and find words")
# CPack keeps the lines as given, and Debian wants them below 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Kavrel is a word game for one player, in German and in English. Letters\n"
       "from a rack of up to nine go onto a board of five full rows and five full\n"
       "columns; a row or column that spells a word of the vocabulary scores the\n"
       "square of the word's length.\n"
       ".\n"
       "A game has a budget of 124 letters; found words and score milestones give\n"
       "letters back. Three levels trade choice for points, the best results enter\n"
       "a Top 10 table, and players can add their own words to the vocabulary.\n"
       "The game can be played with the keyboard alone.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kavrel.codeberg.page/")
# The libraries the binary links (Qt Core, Gui, Widgets and Multimedia, whose
# package also carries the media backends) come from dpkg-shlibdeps; what the
# game loads at run time without linking is named here: the Qt platform
# plugins (xcb, wayland), the fonts the windows ask for, and the opener of the
# help documents and the homepage. The launcher needs one way to show a
# failure in a window; x11-utils (xmessage) is the lightest, and the desktops'
# own dialog tools serve as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation, xdg-utils, x11-utils | zenity | kdialog")
# Stripped as Debian's own packages are, once the files are staged.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts/DebianStaging.cmake)
set(CPACK_KAVREL_STRIP ${CMAKE_STRIP})
set(CPACK_KAVREL_EXE_DIR ${KAVREL_EXE_DIR})
set(CPACK_KAVREL_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides)
include(CPack)
