# SPDX-License-Identifier: GPL-3.0-or-later
# Each music track rendered once at build time, high-passed, brought to one loudness and encoded
# losslessly (FLAC: a quarter of the processor time Ogg Vorbis takes to decode) beside its MIDI
# file in the build's audio folder; the game plays these and falls back to live synthesis only
# without them. A track is rendered again only when its MIDI file (or the renderer) changes.
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(FLAC flac REQUIRED)
set(LUMIVORNE_SOUNDFONT /usr/share/sounds/sf2/FluidR3_GM.sf2 CACHE FILEPATH
    "General MIDI SoundFont the music is rendered with")
if(NOT EXISTS ${LUMIVORNE_SOUNDFONT})
  message(FATAL_ERROR "No SoundFont at ${LUMIVORNE_SOUNDFONT} (scripts/install-deps installs it)")
endif()
set(renderer ${PROJECT_SOURCE_DIR}/audio/render_music.py)
# What the renderer's high-pass and loudness gain are made of.
set(renderer_modules ${PROJECT_SOURCE_DIR}/audio/filters.py ${PROJECT_SOURCE_DIR}/audio/loudness.py)
set(raw_folder ${PROJECT_BINARY_DIR}/audio-raw)
set(music_folder ${PROJECT_BINARY_DIR}/audio/music)
file(MAKE_DIRECTORY ${raw_folder} ${music_folder})

# The track heard before each one: the title loops on itself, the game tracks go round 01, 02, 03.
set(heard_before_track00 track00)
set(heard_before_track01 track03)
set(heard_before_track02 track01)
set(heard_before_track03 track02)

set(LUMIVORNE_MUSIC_RENDERINGS "")
foreach(track track00 track01 track02 track03)
  add_custom_command(
    OUTPUT ${raw_folder}/${track}.wav
    COMMAND /usr/bin/python3 ${renderer} synth ${LUMIVORNE_SOUNDFONT}
            ${PROJECT_SOURCE_DIR}/audio/music/${track}.mid ${raw_folder}/${track}.wav
    DEPENDS ${PROJECT_SOURCE_DIR}/audio/music/${track}.mid ${renderer}
    COMMENT "Rendering ${track}.mid"
    VERBATIM)
endforeach()
foreach(track track00 track01 track02 track03)
  set(before ${heard_before_${track}})
  add_custom_command(
    OUTPUT ${music_folder}/${track}.flac
    COMMAND /usr/bin/python3 ${renderer} loop
            ${PROJECT_SOURCE_DIR}/audio/music/${track}.mid ${raw_folder}/${track}.wav
            ${PROJECT_SOURCE_DIR}/audio/music/${before}.mid ${raw_folder}/${before}.wav
            ${music_folder}/${track}.flac
    DEPENDS ${raw_folder}/${track}.wav ${raw_folder}/${before}.wav ${renderer} ${renderer_modules}
    COMMENT "Encoding ${track}.flac"
    VERBATIM)
  list(APPEND LUMIVORNE_MUSIC_RENDERINGS ${music_folder}/${track}.flac)
endforeach()
# Beside each, the gain the live player gives that very MIDI file when it has no rendering to play,
# measured with the SoundFont the player looks for first: live, our tracks sit at the renderings'
# level too, leaned a little where that evens out a join, so all four are measured together.
set(live_soundfont /usr/share/sounds/sf2/TimGM6mb.sf2)
set(live_tracks "")
set(live_levels "")
foreach(track track00 track01 track02 track03)
  list(APPEND live_tracks ${PROJECT_SOURCE_DIR}/audio/music/${track}.mid)
  list(APPEND live_levels ${music_folder}/${track}.level)
endforeach()
add_custom_command(
  OUTPUT ${live_levels}
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/audio/live_level.py ${live_soundfont} ${music_folder}
          ${live_tracks}
  DEPENDS ${live_tracks} ${PROJECT_SOURCE_DIR}/audio/live_level.py ${PROJECT_SOURCE_DIR}/audio/joins.py
          ${PROJECT_SOURCE_DIR}/audio/part_renders.py ${renderer} ${renderer_modules}
  COMMENT "Measuring the tracks as the live player plays them"
  VERBATIM)
list(APPEND LUMIVORNE_MUSIC_RENDERINGS ${live_levels})
add_custom_target(music_renderings ALL DEPENDS ${LUMIVORNE_MUSIC_RENDERINGS})
