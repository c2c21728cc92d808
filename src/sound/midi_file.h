// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace lumivorne {

// The bytes of a standard MIDI file whose chunks all lie within it; empty, with why saying what is
// wrong, for anything else.
std::vector<char> ReadMidiFile(const std::string& path, const char*& why);

// The file beside a MIDI file with the given ending in place of ".mid".
std::string BesideMidi(const std::string& midiPath, const std::string& ending);

}  // namespace lumivorne
