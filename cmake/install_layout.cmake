# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts things, under any prefix: as Debian does for games, the program
# in <prefix>/games and its own data in <prefix>/share/games/lumivorne.
set(CMAKE_INSTALL_BINDIR games CACHE PATH "Folder of the installed program (games)")
set(CMAKE_INSTALL_DOCDIR share/doc/lumivorne CACHE PATH "Folder of the installed documentation")
include(GNUInstallDirs)
set(LUMIVORNE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/lumivorne)

# The program finds its installed audio relative to itself, never through a path fixed here.
file(RELATIVE_PATH LUMIVORNE_AUDIO_FROM_BINDIR
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/lumivorne/audio)
configure_file(${PROJECT_SOURCE_DIR}/src/install_layout.h.in
               ${PROJECT_BINARY_DIR}/generated/install_layout.h @ONLY)
file(RELATIVE_PATH LUMIVORNE_TRANSLATIONS_FROM_BINDIR
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/lumivorne/translations)
configure_file(${PROJECT_SOURCE_DIR}/src/ui/translations_layout.h.in
               ${PROJECT_BINARY_DIR}/generated/ui/translations_layout.h @ONLY)
