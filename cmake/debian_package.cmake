# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes two packages of what `cmake --install` installs, under
# /usr, as Debian does for a game with large data: lumivorne_<version>_<arch>.deb of the `game`
# component (the program and what the desktop shows of it) and lumivorne-data_<version>_all.deb of
# the `data` component (the audio, the same on every architecture). Both are then packed again by
# reproducible_deb.cmake, so that two builds of one commit give the same bytes.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivorne)
set(CPACK_PACKAGE_VENDOR "The Lumivorne developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Lumivorne developers <lumivorne@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME lumivorne)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME lumivorne-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# Each package's first line is its summary (no CPACK_PACKAGE_DESCRIPTION_SUMMARY, which CPack would
# put above both).
set(CPACK_DEBIAN_GAME_DESCRIPTION "falling-gem puzzle game
Pieces of three gems fall into a field six columns wide and fourteen rows
high; move them, cycle their colours and drop them so that three equal gems
line up in a row, a column or a diagonal. Every run clears, the gems above
fall, and cascades count again. Combos raise the level, and the level the
speed.")
set(CPACK_DEBIAN_DATA_DESCRIPTION "music and sounds of the falling-gem puzzle game Lumivorne
The game's music, rendered from its MIDI scores, the scores themselves and
its sound effects. The game itself is in the package lumivorne.")
# The program needs its audio of the very same version: CPack writes `lumivorne-data (= <version>)`.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_GAME_DEPENDS data)
# The libraries come from dpkg-shlibdeps; the fonts and the SoundFont the game asks for at run time
# are data packages it cannot see.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-jura, fonts-liberation2, fonts-dejavu-core, timgm6mb-soundfont")
# Qt's Wayland platform: without it a Wayland desktop shows the game through Xwayland. Qt's own
# translations: without them the message boxes' buttons stay English in a translated game.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

set(CPACK_LUMIVORNE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
# dpkg-deb compresses when it packs them again.
set(CPACK_DEBIAN_COMPRESSION_TYPE none)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/reproducible_deb.cmake)
include(CPack)
