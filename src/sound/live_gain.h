// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumivorne {

// What a level file names the MIDI file it was measured on by: the FNV-1a hash of its bytes.
std::uint64_t MidiHash(const std::vector<char>& midi);

// The gain the live player gives a MIDI file: the one the build measured for it ("trackNN.level"
// beside it: the FNV-1a hash of the file's bytes and the gain), or 1 for any file it was not
// measured on, which then plays at the synthesizer's normal level.
double LiveGain(const std::string& midiPath, const std::vector<char>& midi);

}  // namespace lumivorne
