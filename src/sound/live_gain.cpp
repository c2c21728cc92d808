// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/live_gain.h"

#include <fstream>

#include "sound/midi_file.h"

namespace lumivorne {
std::uint64_t MidiHash(const std::vector<char>& midi) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    for (char byte : midi) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3U;
    return hash;
}

double LiveGain(const std::string& midiPath, const std::vector<char>& midi) {
    std::ifstream file(BesideMidi(midiPath, ".level"));
    std::uint64_t hash = 0;
    double gain = 1.0;
    // Far outside what the build measures: a damaged file, not a gain.
    if (!(file >> std::hex >> hash >> std::dec >> gain) || hash != MidiHash(midi) || !(gain > 0.1 && gain < 20.0))
        return 1.0;
    return gain;
}

}  // namespace lumivorne
