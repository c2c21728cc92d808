# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes lumivorne_<version>_<arch>.deb of what `cmake --install`
# installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivorne)
set(CPACK_PACKAGE_VENDOR "The Lumivorne developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-gem puzzle game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Lumivorne developers <lumivorne@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION "Pieces of three gems fall into a field six columns wide and fourteen rows
high; move them, cycle their colours and drop them so that three equal gems
line up in a row, a column or a diagonal. Every run clears, the gems above
fall, and cascades count again. Combos raise the level, and the level the
speed.")
# The libraries come from dpkg-shlibdeps; the fonts and the SoundFont the game asks for at run time
# are data packages it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-jura, fonts-liberation2, fonts-dejavu-core, timgm6mb-soundfont")
# Qt's Wayland platform: without it a Wayland desktop shows the game through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
