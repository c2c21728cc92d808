# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has made the packages: packs each again with dpkg-deb, whose archives depend
# only on the files and one date. Every date in them is the last commit's (SOURCE_DATE_EPOCH from
# the environment, else the last commit's time, else the date of the changelog's latest entry
# in a source tree without git): every file of data.tar and control.tar gets it (not only those
# newer, as dpkg-deb's clamp would: a build folder kept from before the commit holds older
# files), dpkg-deb writes it into the ar headers, sorts the entries and gives them to root.
# Compressed with gzip: the FLAC renderings, most of the bytes, gain nothing from xz but its time.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_LUMIVORNE_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(epoch STREQUAL "")
  execute_process(COMMAND dpkg-parsechangelog -l ${CPACK_LUMIVORNE_SOURCE_DIR}/data/changelog -S Timestamp
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No date for the packages: SOURCE_DATE_EPOCH is '${epoch}'")
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${deb} NAME_WLE)
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/reproducible/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find ${tree} -exec touch --no-dereference --date=@${epoch} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                          dpkg-deb --root-owner-group -Zgzip --build ${tree} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
