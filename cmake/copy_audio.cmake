# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the game's sounds and music beside the program; nothing to do while there are none yet.
foreach(kind sounds music)
  file(GLOB files "${FROM}/${kind}/*.wav" "${FROM}/${kind}/*.mid")
  if(files)
    file(COPY ${files} DESTINATION "${TO}/${kind}")
  endif()
endforeach()
