#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build with DESTDIR into a temporary folder, checks the exported icons' sizes, and
# starts the installed game offscreen in German: its window must come up and find the installed
# audio and German translation.
#   installed_game_test.sh BUILD_FOLDER BINDIR AUDIO_FOLDER ICON_FOLDER  (the last three relative to the prefix)
set -euo pipefail
build=$1 bindir=$2 audiodir=$3 icondir=$4

tmp=$(mktemp -d)
game_PID=""
trap '[ -z "$game_PID" ] || kill -KILL "$game_PID" 2>/dev/null || true; rm -rf "$tmp"' EXIT
DESTDIR=$tmp cmake --install "$build" --prefix /usr >/dev/null
prefix=$(realpath "$tmp")/usr

fail() { echo "FAIL: $*" >&2; exit 1; }

# Each PNG holds the size its folder names (width and height are bytes 16..23 of the file).
for png in "$prefix/$icondir"/hicolor/*x*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  read -r -a b < <(od -An -tu1 -j16 -N8 "$png")
  size="$(( b[2] * 256 + b[3] ))x$(( b[6] * 256 + b[7] ))"
  [ "$size" = "$folder" ] || fail "$png is $size"
done

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LUMIVORNE_REPORT_STARTUP=1
# The player's language for the game alone: this shell need not have the German locale.
coproc game { exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$prefix/$bindir/lumivorne" 2>"$tmp/stderr"; }
line=""
while IFS= read -r -t 60 -u "${game[0]}" line; do
  [[ $line == "lumivorne: audio folder "* ]] && break
done
[[ $line == "lumivorne: audio folder "* ]] || { cat "$tmp/stderr" >&2; fail "the installed game never reported its window"; }
kill -0 "$game_PID" 2>/dev/null || fail "the installed game ended right after showing its window"
echo "$line"
language=""
IFS= read -r -t 10 -u "${game[0]}" language || true
echo "$language"
[ "$language" = "lumivorne: language de" ] || fail "the installed game did not find its German translation"

found=${line#lumivorne: audio folder }
if [ ! -d "$prefix/$audiodir" ]; then
  echo "SKIP: nothing installed in $audiodir yet (no audio files in the source tree); only the start was checked"
  exit 77
fi
[ "$found" = "$prefix/$audiodir" ] || fail "the installed game looks for its audio in $found, not in $prefix/$audiodir"
