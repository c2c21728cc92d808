// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumivorne::testing {

// A 16-bit mono sine tone, loud enough to find in the output.
void WriteTone(const std::string& path, int milliseconds);
// A standard MIDI file: a piano playing one note after another for about the given time.
void WriteTune(const std::string& path, int milliseconds);
// A standard MIDI file holding one note from its first tick to its very end.
void WriteHeldNote(const std::string& path, int milliseconds, int pitch, int program);
// A FLAC file of a sine tone at full level from its first sample to its last; false when
// it could not be encoded.
bool WriteRendering(const std::string& path, int milliseconds, double frequency);
// An audio folder with those in place of the game's effects and tracks.
void WriteAudioFolder(const std::string& folder, int tuneMilliseconds);

}  // namespace lumivorne::testing
